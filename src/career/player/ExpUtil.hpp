#pragma once
// TODO: taken over by the player rules. Player levels from experience.

#include "data/save/CookieForLeague.hpp"

namespace brv {

class ExpUtil {
public:
    // TODO: the level table; level 1 until it exists.
    static int currentLevel() { return 1; }
};

}  // namespace brv
