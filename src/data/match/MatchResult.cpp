/*
 * Compares the two sides of a result and ranks its scorers by points.
 */
#include "data/match/MatchResult.hpp"

#include <map>
#include <string>

namespace brv {

namespace {
constexpr int kGoalPoints = 2;
constexpr int kAssistPoints = 1;

void addPoints(std::map<std::string, int>& points, const char* side,
               const std::vector<int>& players, int each) {
    // The side prefix keeps equal indexes of the two teams apart, as in "1_3" and "2_3"; a
    // repeated index adds up.
    for (int index : players) points[side + std::to_string(index)] += each;
}
}  // namespace

int MatchResult::sideMinusOther(int team) const {
    int one = team1Goals + team1PenGoals;
    int two = team2Goals + team2PenGoals;
    // The difference is turned to the asked team's view: at 2 to 1, team1 gets 1 and team2 gets
    // -1.
    return team == team1 ? one - two : two - one;
}

bool MatchResult::isDraw(int /*team*/) const {
    return team1Goals + team1PenGoals == team2Goals + team2PenGoals;
}

bool MatchResult::isManOfMatch() const {
    std::map<std::string, int> points;
    addPoints(points, "1_", team1GoalPlayers, kGoalPoints);
    addPoints(points, "1_", team1AssitsPlayers, kAssistPoints);
    addPoints(points, "2_", team2GoalPlayers, kGoalPoints);
    addPoints(points, "2_", team2AssitsPlayers, kAssistPoints);
    // Two goals and one assist make 5, which a rival must exceed.
    int mine = kGoalPoints * playerGoals + kAssistPoints * playerAssist;
    for (const auto& [key, value] : points)
        if (value > mine) return false;
    return true;
}

}  // namespace brv
