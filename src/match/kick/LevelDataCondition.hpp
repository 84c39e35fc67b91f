#pragma once
// What the match asks of the kick scene for one of the player's moments: the kind of kick, and
// whether the level is to be an easy shot or the bought extra goal attempt.

#include "data/match/KickType.hpp"

namespace brv {

struct LevelDataCondition {
    KickType kickType = KickType::NORMAL;
    int cornorCamIndex = 0;
    bool isEasyShoot = false;
    bool isGT = false;  // the extra goal attempt
};

}  // namespace brv
