#pragma once
// One chance of the match's event draw.

namespace brv {

struct DrawnChance {
    int time = 0;  // overall minute 3..95 once minutes are given out
    bool isMyTeamEvent = false;
    bool isShootChance = false;  // an own chance that is to be a shot
};

}  // namespace brv
