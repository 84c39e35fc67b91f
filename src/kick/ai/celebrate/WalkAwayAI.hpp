#pragma once
// A field player walking off toward the field after his celebration, on a random slant, and
// back the other way when he bumps into something.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"

namespace brv {

class WalkAwayAI : public BaseAI {
public:
    static constexpr float kSlant = 10.0f;    // sideways part of the direction, at most
    static constexpr float kSpeed = 2.0f;     // m/s
    static constexpr float kTurnRate = 5.0f;  // of the way per second

    glm::vec3 _walkDir{0.0f, 0.0f, -1.0f};

protected:
    void start() override;
    void onUpdate() override;
    void onCollisionBegin(Collision& c) override;

private:
    RestLatch _isReady{0.5f};
};

}  // namespace brv
