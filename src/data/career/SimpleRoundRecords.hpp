#pragma once
// One match score seen from one team, with shoot-out goals.

namespace brv {

struct SimpleRoundRecords {
    bool isHome = true;
    int opponentTeam = 0;
    int myTeam = 0;
    int myTeamGoals = 0;
    int opponentGoals = 0;
    int round = 0;
    int myPenGoals = 0;
    int opponentPenGoals = 0;

    bool operator==(const SimpleRoundRecords&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(isHome, opponentTeam, myTeam, myTeamGoals, opponentGoals, round, myPenGoals,
           opponentPenGoals);
    }
};

}  // namespace brv
