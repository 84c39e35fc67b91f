/*
 * Turns one match result into two mirrored views, one per team, and adds each to that team's
 * record in the cup. The round written is the cup's current one, so this has to run before the
 * round advances. Each call adds to the totals, so a result must be passed in only once.
 */
#include "career/cups/UpdateCupStatusCommand.hpp"

#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {
namespace {

// One team's view of the match. The scorer and assister lists are references into the MatchResult,
// so a Side must not outlive it.
struct Side {
    int team;
    int opponent;
    int goals;
    int conceded;
    int penGoals;
    int opponentPenGoals;
    const std::vector<int>& scorers;
    const std::vector<int>& assisters;
    bool isHome;
};

// Indexes below 0 mark goals no computer player is credited with; those past the list are
// skipped too.
void credit(std::vector<int>& counters, const std::vector<int>& indexes) {
    // An index counts as often as it is listed: 3, 3, -1 adds two to player 3 and nothing else.
    for (int i : indexes)
        if (i >= 0 && i < static_cast<int>(counters.size())) ++counters[i];
}

// Penalty goals go only into the round's entry; the running goal totals don't include them.
void book(TeamStatusVO& record, const Side& side, const MatchResult& result, int round) {
    credit(record.aiPlayerGoals, side.scorers);
    credit(record.aiPlayerAssits, side.assisters);
    if (result.isWin(side.team)) ++record.win;
    if (result.isLose(side.team)) ++record.lose;
    if (result.isDraw(side.team)) ++record.draw;
    record.goals += side.goals;
    record.beGoals += side.conceded;
    ++record.playedRound;
    SimpleRoundRecords score;
    score.isHome = side.isHome;
    score.myTeam = record.id;
    score.opponentTeam = side.opponent;
    score.myTeamGoals = side.goals;
    score.opponentGoals = side.conceded;
    score.myPenGoals = side.penGoals;
    score.opponentPenGoals = side.opponentPenGoals;
    score.round = round;
    record.simpleRoundRecords.push_back(score);
}

// Passes over empty entries. A team that isn't entered is logged and gives null, so the other
// team's record is still updated.
TeamStatusVO* recordOf(CupStatusVO& vo, int team) {
    auto it = std::find_if(vo.teamsStatus.begin(), vo.teamsStatus.end(),
                           [team](const auto& t) { return t && t->id == team; });
    if (it != vo.teamsStatus.end()) return it->get();
    log::error("team {} is not in cup {}", team, vo.cupID);
    return nullptr;
}

}  // namespace

void UpdateCupStatusCommand::excute(const MatchResult& result, CupStatusVO& vo) {
    const Side home{result.team1,
                    result.team2,
                    result.team1Goals,
                    result.team2Goals,
                    result.team1PenGoals,
                    result.team2PenGoals,
                    result.team1GoalPlayers,
                    result.team1AssitsPlayers,
                    true};
    const Side away{result.team2,
                    result.team1,
                    result.team2Goals,
                    result.team1Goals,
                    result.team2PenGoals,
                    result.team1PenGoals,
                    result.team2GoalPlayers,
                    result.team2AssitsPlayers,
                    false};
    if (TeamStatusVO* t1 = recordOf(vo, result.team1)) book(*t1, home, result, vo.round);
    if (TeamStatusVO* t2 = recordOf(vo, result.team2)) book(*t2, away, result, vo.round);
}

}  // namespace brv
