/*
 * Supplies a ScheduleBoard with the clubs and matches of one league. start() settles the league
 * and the selected team before it refreshes the board.
 */
#include "ui/league/LeagueScheduleView.hpp"

#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"

namespace brv {

LeagueScheduleView* LeagueScheduleView::create(const std::string& leagueIndex) {
    auto* board = open<LeagueScheduleView>(kTemplate);
    // start() reads this field to choose the team, so it has to be set before start() runs.
    if (board) board->leagueIndex = leagueIndex;
    return board;
}

void LeagueScheduleView::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (career && leagueIndex.empty()) leagueIndex = career->myLeagueIndex;
    if (career && leagueIndex == career->myLeagueIndex) {
        selectedTeam = career->myTeam;
    } else {
        auto clubs = teams();
        // An empty list or a null first entry selects 0, for which schedule() returns no matches.
        selectedTeam = clubs.empty() || !clubs.front() ? 0 : clubs.front()->id;
    }
    refreshTeam();
}

std::vector<ScheduleVO> LeagueScheduleView::schedule() const {
    if (selectedTeam == 0 || !CookieForLeague::currentLeagueData()) return {};
    return StatisticsUtil::getLeagueTeamSchedule(selectedTeam);
}

TeamsConfigProxy::TeamList LeagueScheduleView::teams() const {
    if (!CookieForLeague::currentLeagueData()) return {};
    return StatisticsUtil::getTeamList(leagueIndex);
}

}  // namespace brv
