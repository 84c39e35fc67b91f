#pragma once
// The player's record of one own match: his goals, misses, passes and dribbles, the score and
// the points it brought (3 win, 1 draw, 0 loss).

namespace brv {

struct RoundRecords {
    bool isHome = true;
    int opponentTeam = 0;
    int myTeam = 0;
    int playerGoals = 0;
    int playerMiss = 0;
    int freeKickGoal = 0;
    int freeKickMiss = 0;
    int keyGoals = 0;
    int assist = 0;
    int passSucess = 0;
    int passFail = 0;
    int dribbleSuccess = 0;
    int dribbleFail = 0;
    int round = 0;  // the league or cup round
    int points = 0;
    int myTeamGoals = 0;
    int opponentGoals = 0;
    bool isStarMan = false;  // man of the match

    bool operator==(const RoundRecords&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(isHome, opponentTeam, myTeam, playerGoals, playerMiss, freeKickGoal, freeKickMiss,
           keyGoals, assist, passSucess, passFail, dribbleSuccess, dribbleFail, round, points,
           myTeamGoals, opponentGoals, isStarMan);
    }

    // Named fields, for the career history text.
    template <class Fields>
    void fields(Fields& f) {
        f("isHome", isHome);
        f("opponentTeam", opponentTeam);
        f("myTeam", myTeam);
        f("playerGoals", playerGoals);
        f("playerMiss", playerMiss);
        f("freeKickGoal", freeKickGoal);
        f("freeKickMiss", freeKickMiss);
        f("keyGoals", keyGoals);
        f("assist", assist);
        f("passSucess", passSucess);
        f("passFail", passFail);
        f("dribbleSuccess", dribbleSuccess);
        f("dribbleFail", dribbleFail);
        f("round", round);
        f("points", points);
        f("myTeamGoals", myTeamGoals);
        f("opponentGoals", opponentGoals);
        f("isStarMan", isStarMan);
    }
};

}  // namespace brv
