#pragma once
// A defender's tackle on the ball holder: a lunge ("taclePlayer") or a shove ("taclePlayer2")
// with the capsule and gravity off, so that the pose's limbs meet the ball, then a recovery
// and 0.6 s of turning toward the ball before he returns with no reaction delay.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerTaclePlayerlAI : public BaseAI {
public:
    static constexpr float kLunge = 0.5f;  // seconds of play before the recovery
    static constexpr float kTurn = 0.6f;   // seconds of turning after it
    // Feet below the ground rise back at this share of their depth a second.
    static constexpr float kBackUpRate = 10.0f;

    int aniDex = 1;  // 1: "taclePlayer", 2: "taclePlayer2"

protected:
    void start() override;
    void onUpdate() override;

private:
    void sideOn(const char* animation);
    void recover();
    void holdHeight();
    float _startTime = 0.0f;
    bool _resumed = false;
    bool _turning = false;
};

}  // namespace brv
