/*
 * Tallies a match result into scorer rows. fromResult runs addTeam for team 1 and then team 2 over
 * one shared vector; addTeam puts the user's row first, then count walks the index lists, goals
 * against the attackers and assists against the midfielders. rowOf finds or appends the row to
 * raise, so the order of the rows is simply the order of insertion.
 */
#include "ui/league/PlayerGoalAndAssitData.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "data/match/MatchResult.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

using Rows = std::vector<PlayerGoalAndAssitData>;

// The reference points into the vector and holds only until the next push_back, so count raises
// the field at once and doesn't keep it.
PlayerGoalAndAssitData& rowOf(Rows& rows, const std::string& name, int team) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const PlayerGoalAndAssitData& r) {
        return r.name == name && r.team == team;
    });
    if (found != rows.end()) return *found;
    rows.push_back({name, 0, 0, team});
    return rows.back();
}

// Adds one to the field of the player at each index of the team's list.
void count(Rows& rows, int team, const std::vector<std::string>& players,
           const std::vector<int>& indices, int PlayerGoalAndAssitData::*field) {
    for (int dex : indices) {
        // With 3 names the indices 0 to 2 count; 3 or -1 is logged and skipped, and the rest of
        // the list still counts.
        if (dex < 0 || dex >= static_cast<int>(players.size())) {
            log::error("match result names player {} of team {}, which has {}", dex, team,
                       players.size());
            continue;
        }
        ++(rowOf(rows, players[dex], team).*field);
    }
}

void addTeam(Rows& rows, const MatchResult& result, bool first, int myTeam,
             const std::string& myName) {
    int team = first ? result.team1 : result.team2;
    // Pushed before the team lookup, so the user's row appears even when the team's record isn't
    // found.
    if (team == myTeam && (result.playerGoals > 0 || result.playerAssist > 0))
        rows.push_back({myName, result.playerGoals, result.playerAssist, team});
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    if (!vo) return;
    count(rows, team, vo->attackPlayers, first ? result.team1GoalPlayers : result.team2GoalPlayers,
          &PlayerGoalAndAssitData::goals);
    count(rows, team, vo->middlePlayers,
          first ? result.team1AssitsPlayers : result.team2AssitsPlayers,
          &PlayerGoalAndAssitData::assist);
}

}  // namespace

std::vector<PlayerGoalAndAssitData> PlayerGoalAndAssitData::fromResult(
    const MatchResult& result, int myTeam, const std::string& myPlayerName) {
    Rows rows;
    addTeam(rows, result, true, myTeam, myPlayerName);
    addTeam(rows, result, false, myTeam, myPlayerName);
    return rows;
}

}  // namespace brv
