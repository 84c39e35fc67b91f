#pragma once
// How the kick scene celebrates a won moment of a league or cup match before the match goes
// on: the celebration is a screen, which the kick scene may not include, so the game wires it
// in. With nothing wired the kick scene just returns to the match.

#include <functional>

namespace brv {

class WonMomentLink {
public:
    // What the moment was: a goal of the player, a pass, a dribble, or else an assist.
    using Opener = std::function<void(bool isGoal, bool isPass, bool isDribble)>;

    static void announce(bool isGoal, bool isPass, bool isDribble);
    // The reset of global state forgets the opener.
    static void install(Opener opener);
};

}  // namespace brv
