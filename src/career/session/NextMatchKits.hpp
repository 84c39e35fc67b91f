#pragma once
// Which kits the two sides wear in the coming match. The player's side keeps the kit picked in
// the kit chooser, else the custom club kit, else its own; the opponent keeps its picked or own
// kit unless the two would look alike on the pitch, in which case a fixed rule gives it a
// contrasting one. The result lives in LeagueClothesSession, where the kick scene and the
// replays read it.

#include "career/league/EncounterVO.hpp"

namespace brv {

class NextMatchKits {
public:
    // Club kits run 1..32, national-team kits 101..120.
    static constexpr int kFirstNationalKit = 101;

    // Fills the undecided kits of the encounter's sides, then resolves a clash.
    static void decide(const EncounterVO& evo);
    // The opponent's kit after the clash rules, given both sides' kits. National teams and
    // clubs have their own rules, applied one after another, each seeing the previous result.
    static int resolveClash(bool national, int myKit, int enemeyKit);
    // The kit of a team's record, with the career's custom kit for the player's own club.
    static int ownKit(int team, bool applyCustomKit);
};

}  // namespace brv
