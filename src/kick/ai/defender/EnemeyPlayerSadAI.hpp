#pragma once
// A defender after a goal. He passes through the other figures from now on (ground contact
// only). Once he has come to rest he reacts once: the one who touched the ball last (an own
// goal) turns to the ball in dismay, some walk off toward the field, the rest stand
// disappointed.

#include <glm/vec3.hpp>

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"

namespace brv {

class EnemeyPlayerSadAI : public BaseAI {
public:
    static constexpr float kRest2 = 0.8f;      // squared m/s
    static constexpr float kWalkSpeed = 1.5f;  // m/s
    static constexpr float kSlant = 5.0f;
    static constexpr float kTurnRate = 6.0f;  // of the way per second
    static constexpr float kWalkChance = 0.4f;
    static constexpr float kFaceBall = 15.0f;    // degrees: close enough to the ball's way
    static constexpr float kTurnToBall = 32.0f;  // degrees a frame

    bool _isBadGuy = false;
    bool _needWalk = false;
    glm::vec3 _walkDir{0.0f, 0.0f, -1.0f};

protected:
    void start() override;
    void onUpdate() override;
    void onCollisionBegin(Collision& c) override;

private:
    void turnToVelocity();
    void react();
    Routine ownGoal();
    Routine walkOff();

    bool _needUpdate = true;
    float _dcc = 0.98f;  // of the ground speed kept when he settles
    RestLatch _isReady{kRest2};
};

}  // namespace brv
