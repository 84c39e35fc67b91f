#pragma once
// One pairing of a fixture table: 1-based positions in the league's team list.

#include <vector>

namespace brv {

struct EncounterConfVO {
    int team1Index = 0;  // home
    int team2Index = 0;  // away
};

// The pairings of one round, in table order.
using EncounterRound = std::vector<EncounterConfVO>;

}  // namespace brv
