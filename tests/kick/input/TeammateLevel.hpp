#pragma once
// The challenge level the run-drag tests play: the first open-play kick with a teammate beside
// the user's player; -1 when the table has none.

#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {

inline int levelWithTeammate() {
    GameSession::mode = GameMode::CHALLANGE;
    for (int n = 1; n <= 60; ++n) {
        const auto l = LevelManager::instance().getDataByLevel(n);
        if (l && l->isNormal() && !l->friends.empty() && !l->isBallStatic()) return n;
    }
    return -1;
}

}  // namespace brv::test
