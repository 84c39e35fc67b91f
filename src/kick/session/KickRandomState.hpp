#pragma once
// The number the game state gives the kick scene's reproducible sequences (Randomor): the same
// week, match, minute and academy level within one run give the same number, so the same
// situation lays itself out the same way, while the next one does not.

#include <optional>

namespace brv {

class KickRandomState {
public:
    // The sum of the career's week counters, the player's season goals and assists, the
    // minute of the hour at which the clock service started, the encounter being played with
    // its session draw, the running match's minute and past events, and the academy level.
    // Nothing while no career is loaded.
    static std::optional<int> sum();
    // Makes Randomor read the state from here.
    static void install();
};

}  // namespace brv
