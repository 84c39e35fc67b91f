#pragma once
// A training dummy: when the ball hits it, it passes the hit on as the message "onHit"
// (a DummyHit) for its rocking response.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace brv {

struct DummyHit {
    glm::vec3 ballPosition{0.0f};
    glm::vec3 push{0.0f};  // three times the ball's velocity
};

class PlayerModel : public Component {
public:
    void onCollisionEnter(Collision& c) override;
};

}  // namespace brv
