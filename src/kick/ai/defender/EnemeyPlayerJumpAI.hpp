#pragma once
// A defender's header jump at a high ball: he leaps so that his head meets the ball as it
// arrives and lands in EnemeyPlayerJumpedAI. A slow ball met on top of his head is cleared
// (KickBallOutAI) or nodded on. Frozen in the air while the kick is paused.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/defender/DefenderBody.hpp"

namespace brv {

class EnemeyPlayerJumpAI : public BaseAI {
public:
    static constexpr float kMinJumpSpd = 2.3f;   // m/s
    static constexpr float kLeapGravity = 5.5f;  // half the ball's gravity, m/s^2
    static constexpr float kClearAfter = 0.5f;   // seconds after fromTime

    float maxSpd = 5.0f;         // m/s, cap of the take-off speed
    glm::vec3 forwardVel{0.0f};  // m/s of horizontal drift, set by the creator
    float fromTime = 0.0f;       // game time after which (+0.5 s) a header may clear
    bool needRotate = true;      // both creators clear it
    float jumpVel = 0.0f;        // m/s upward at take-off

    // The take-off speed for a ball arriving in t seconds dis above the head.
    float getJumpSpd(float t, float dis) const;

protected:
    void start() override;
    void onUpdate() override;
    void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);

private:
    void jump();
    float _playerTall = 1.8f;
    DefenderFreeze _freeze;
    bool _hitTrigger = false;
};

}  // namespace brv
