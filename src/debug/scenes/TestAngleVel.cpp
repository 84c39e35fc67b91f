/*
 * Renews the body's angular velocity every frame from its current rotation, and reports the test
 * finished at start because the spin has no end.
 */
#include "debug/scenes/TestAngleVel.hpp"

#include <glm/gtc/quaternion.hpp>

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {

namespace {
constexpr glm::vec3 kOwnAxis{1.0f, 0.0f, 0.0f};  // one radian a second about it
}

void TestAngleVel::start() {
    if (!gameObject().getComponent<Rigidbody>())
        log::error("the spin test needs a rigid body on its object");
    // Finishes without a body too; update then simply has nothing to turn.
    finish();
}

void TestAngleVel::update() {
    if (auto* body = gameObject().getComponent<Rigidbody>())
        body->setAngularVelocity(transform().rotation() * kOwnAxis);
}

}  // namespace brv
