/*
 * Supplies the schedule board with one cup's teams and the chosen team's matches. start picks the
 * first team to show, while schedule and teams look their data up on each call and return empty
 * lists when there is no league data.
 */
#include "ui/cup/CupScheduleView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"

namespace brv {

CupScheduleView* CupScheduleView::create(int cupID) {
    auto* board = open<CupScheduleView>(kTemplate);
    if (board) board->cupID = cupID;
    return board;
}

void CupScheduleView::start() {
    auto cup = CookieForLeague::currentLeagueData() ? CupSimulator::getCupStatusVO(cupID) : nullptr;
    if (!cup) {
        log::warn("The cup schedule found no running cup {}", cupID);
    } else {
        int side = CupSimulator::getMyTeamByCup(*cup);
        // A side of 0 means no team, and a side outside this cup would have no matches here, so
        // both fall through to the first entry.
        if (side != 0 && CupSimulator::isTeamJoinedCup(side, *cup)) {
            selectedTeam = side;
        } else if (!cup->teamsStatus.empty() && cup->teamsStatus.front()) {
            selectedTeam = cup->teamsStatus.front()->id;
        }
    }
    // Runs without a cup too, so the board is still refreshed.
    refreshTeam();
}

std::vector<ScheduleVO> CupScheduleView::schedule() const {
    if (selectedTeam == 0 || !CookieForLeague::currentLeagueData()) return {};
    return StatisticsUtil::getCupTeamSchedule(selectedTeam, cupID);
}

TeamsConfigProxy::TeamList CupScheduleView::teams() const {
    TeamsConfigProxy::TeamList out;
    auto cup = CookieForLeague::currentLeagueData() ? CupSimulator::getCupStatusVO(cupID) : nullptr;
    if (!cup) return out;
    const TeamsConfigProxy& table = TeamsConfigProxy::instance();
    // Null entries and teams missing from the table are left out, so the list can be shorter than
    // the cup's own.
    for (const auto& team : cup->teamsStatus)
        if (auto vo = team ? table.getTeamVOByID(team->id) : nullptr) out.push_back(vo);
    return out;
}

}  // namespace brv
