#pragma once
// The keeper's reflex save against a close, fast, low ball: he drops into "save_low" half
// turned toward the ball, floating without gravity and with his capsule off (the pose's own
// colliders stop the ball), brakes to a stop, and 0.5 s of play after the pose gets up.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperSaveLowAI : public BaseAI {
public:
    static constexpr float kHoldSeconds = 0.5f;  // of play, after the pose
    static constexpr float kBrake = 0.85f;       // velocity kept per physics step

protected:
    void start() override;
    void onFixedUpdate() override;

private:
    void onAniPlayed();
    void getUp();
    void resetAI();
    void setBodyOn(bool on);
};

}  // namespace brv
