#pragma once
// TODO: placeholder until the game configuration lands on main; the merge takes that file instead.

namespace brv {

class GameConfig {
public:
    // Set only by automatic play.
    static inline bool IS_DEBUG = false;
};

}  // namespace brv
