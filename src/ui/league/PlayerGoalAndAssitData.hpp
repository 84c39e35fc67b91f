#pragma once
// One row of the highlights' scorer list: a player of either team with his goals and assists
// in the match. A player is known by his name and team together.

#include <string>
#include <vector>

namespace brv {

struct MatchResult;

struct PlayerGoalAndAssitData {
    std::string name;
    int goals = 0;
    int assist = 0;
    int team = 0;  // team id

    bool operator==(const PlayerGoalAndAssitData&) const = default;

    // The rows of a match, team 1 first: the user's player (when he scored or set up a goal)
    // before that team's computer players, each in order of his first goal, then of his first
    // assist. A computer player with the user's name in the user's team counts in his row.
    static std::vector<PlayerGoalAndAssitData> fromResult(const MatchResult& result, int myTeam,
                                                          const std::string& myPlayerName);
};

}  // namespace brv
