#pragma once
// The keeper's reflex save against a close, fast, high ball: the backward leap with the pose
// "saveBack", springing a little toward the side where the ball crosses his plane.

#include "kick/ai/keeper/KeeperJumpBackAI.hpp"

namespace brv {

class KeeperSaveBackAI : public KeeperJumpBackAI {
protected:
    void startUp() override {
        aniName = "saveBack";
        KeeperJumpBackAI::startUp();
    }
};

}  // namespace brv
