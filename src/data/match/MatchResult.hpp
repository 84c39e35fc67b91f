#pragma once
// The result of one match: both teams, their goals and shoot-out goals, which computer players
// scored and set up goals, and the player's own figures. Made by the player's match, by the
// quick results of every other match and by the cup queries; never saved.

#include <vector>

namespace brv {

struct MatchResult {
    int team1 = 0;                      // home
    int team2 = 0;                      // away
    std::vector<int> team1GoalPlayers;  // a scorer's index in team1's attackers, per goal
    std::vector<int> team2GoalPlayers;
    std::vector<int> team1AssitsPlayers;  // an assister's index in team1's midfielders
    std::vector<int> team2AssitsPlayers;
    int playerGoals = 0;
    int playerMiss = 0;
    int freeKickGoal = 0;
    int freeKickMiss = 0;
    int playerAssist = 0;
    int passSucess = 0;
    int passFail = 0;
    int dribbleSucess = 0;
    int dribbleFail = 0;
    int team1Goals = 0;
    int team2Goals = 0;
    int group = -1;   // cup group or pairing key of a rebuilt cup result; -1 from a match
    int keyGoal = 0;  // late second-half goals while level or behind
    int teamateGoals = 0;
    int usedGems = 0;
    bool hitBullEye = false;
    int team1PenGoals = 0;
    int team2PenGoals = 0;

    // Goals plus shoot-out goals of team's side (team2's side for any team but team1) beat
    // the other side's.
    bool isWin(int team) const { return sideMinusOther(team) > 0; }
    bool isLose(int team) const { return sideMinusOther(team) < 0; }
    // Level including shoot-out goals; the team does not matter.
    bool isDraw(int team) const;
    // No computer player earned more points than the player: 2 a goal, 1 an assist, the goals
    // and assists of one side under the same index counting together. A tie goes to the player.
    bool isManOfMatch() const;

private:
    int sideMinusOther(int team) const;
};

}  // namespace brv
