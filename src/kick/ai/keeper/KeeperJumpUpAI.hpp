#pragma once
// The keeper's straight jump for a dropping ball or one crossing within his reach above his
// head: "jumpUp" (or "fly2" for a fast take-off); a touch at TOP, HIGH or MIDDLE is a catch
// ("fly1", then KeeperHoldBallAI), a LOW touch is not. Landed, he returns to his main state.

#include "kick/ai/keeper/KeeperFlyAI.hpp"

namespace brv {

class KeeperJumpUpAI : public KeeperFlyAI {
public:
    static constexpr float kFastTakeOff = 3.0f;  // m/s upward
    static constexpr float kMinAir = 0.1f;       // seconds before a landing counts

protected:
    void startUp() override;
    void flyUpdate() override;
    void onHitBall(BallTrigger& trigger, TouchPoint touchPoint) override;
};

}  // namespace brv
