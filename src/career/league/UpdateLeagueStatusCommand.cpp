/*
 * Books one league match into the standings of both clubs. excute finds the league through the
 * home team and both records in its list, then book runs once for each side, with the goals and
 * player lists seen from that side. Nothing guards against booking the same result twice: each
 * call adds to the totals again.
 */
#include "career/league/UpdateLeagueStatusCommand.hpp"

#include <stdexcept>
#include <string>

#include "career/league/WorldSimulator.hpp"

namespace brv {

namespace {
TeamStatusVO& recordOf(TeamStatusList* list, int team, const std::string& leagueIndex) {
    if (list)
        for (auto& record : *list)
            if (record->id == team) return *record;
    throw std::invalid_argument("team " + std::to_string(team) + " is not in league '" +
                                leagueIndex + "'");
}

// The indexes are places in the club's own counters. One that has no counter is dropped, so it
// neither grows the list nor writes outside it.
void countPlayers(std::vector<int>& counters, const std::vector<int>& indexes) {
    for (int i : indexes)
        if (i >= 0 && size_t(i) < counters.size()) counters[i] += 1;
}
}  // namespace

void UpdateLeagueStatusCommand::excute(const MatchResult& result, LeagueStatusVO& vo) {
    const std::string league = WorldSimulator::getTeamLeagueIndex(vo, result.team1);
    TeamStatusList* list = vo.teamsStatus.find(league);
    // Both records are looked up before anything is booked. If either team is not in that league,
    // the exception leaves the standings unchanged instead of counting the match for one side
    // only.
    TeamStatusVO& home = recordOf(list, result.team1, league);
    TeamStatusVO& away = recordOf(list, result.team2, league);
    book(home, true, result, vo.round);
    book(away, false, result, vo.round);
}

void UpdateLeagueStatusCommand::book(TeamStatusVO& t, bool isHome, const MatchResult& r,
                                     int round) {
    countPlayers(t.aiPlayerGoals, isHome ? r.team1GoalPlayers : r.team2GoalPlayers);
    countPlayers(t.aiPlayerAssits, isHome ? r.team1AssitsPlayers : r.team2AssitsPlayers);
    if (r.isWin(t.id)) t.win += 1;
    if (r.isLose(t.id)) t.lose += 1;
    if (r.isDraw(t.id)) t.draw += 1;
    const int scored = isHome ? r.team1Goals : r.team2Goals;
    const int conceded = isHome ? r.team2Goals : r.team1Goals;
    t.goals += scored;
    t.beGoals += conceded;
    t.playedRound += 1;
    SimpleRoundRecords line;
    line.isHome = isHome;
    line.myTeam = t.id;
    line.opponentTeam = isHome ? r.team2 : r.team1;
    line.myTeamGoals = scored;
    line.opponentGoals = conceded;
    line.round = round;
    // The line keeps the week of the status at booking time, so this must run before the round is
    // moved on.
    t.simpleRoundRecords.push_back(line);
}

}  // namespace brv
