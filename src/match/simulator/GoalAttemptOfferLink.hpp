#pragma once
// How the match offers the extra goal attempt at the end of the second half: the offer is a
// screen, which the rules may not include, so the game wires it in. The screen answers through
// the simulator (addGoalAttemptForLast, or needWaitGT set false). With nothing wired no offer
// is made.

#include <functional>

namespace brv {

struct EncounterVO;
class MatchSimulator;

class GoalAttemptOfferLink {
public:
    using Opener = std::function<void(const EncounterVO& evo)>;

    // The reset of global state forgets the opener.
    static void install(Opener opener);
    // Makes the simulator's offers open the wired screen, for as long as the simulator lives.
    static void listen(MatchSimulator& sim);
};

}  // namespace brv
