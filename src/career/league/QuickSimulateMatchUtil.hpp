#pragma once
// TODO: taken over by the quick results; this body only keeps the cup rules running. The
// result of a match that nobody watches, team1 at home.

#include "data/match/MatchResult.hpp"
#include "engine/core/Random.hpp"

namespace brv {

class QuickSimulateMatchUtil {
public:
    // Without canDraw a level score is broken by one more goal for team2.
    static MatchResult getResult(int team1, int team2, bool canDraw, bool isCup) {
        (void)isCup;
        MatchResult r;
        r.team1 = team1;
        r.team2 = team2;
        r.team1Goals = Random::range(0, 4);
        r.team2Goals = Random::range(0, 3);
        r.team1GoalPlayers.assign(r.team1Goals, 0);
        r.team2GoalPlayers.assign(r.team2Goals, 1);
        r.team1AssitsPlayers.assign(r.team1Goals, 0);
        if (!canDraw && r.team1Goals == r.team2Goals) {
            ++r.team2Goals;
            r.team2GoalPlayers.push_back(0);
        }
        return r;
    }
};

}  // namespace brv
