/*
 * Supplies stateless helpers for moving and turning a figure, plus a small latch that remembers
 * when it came to rest. The helpers that work on the body do nothing, or report zero speed, when
 * the figure has no Rigidbody. RestLatch compares the squared speed from here, so its limit is a
 * squared speed too.
 */
#include "kick/ai/react/ReactionMotion.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/APlayer.hpp"

namespace brv {

float ReactionMotion::now() {
    Engine* e = Engine::currentOrNull();
    return e ? static_cast<float>(e->clock().time) : 0.0f;
}

void ReactionMotion::turnToward(Transform& t, glm::quat target, float maxDegrees) {
    const glm::quat from = t.rotation();
    // q and -q are the same rotation, hence the absolute value. A target 90 degrees away with a
    // cap of 15 gets a slerp share of 1/6.
    const float dot = std::abs(glm::dot(from, target));
    const float angle = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    if (dot > 0.999999f || angle <= maxDegrees) {
        t.setRotation(target);
        return;
    }
    t.setRotation(glm::slerp(from, target, maxDegrees / angle));
}

glm::quat ReactionMotion::lookFlat(const Transform& t, glm::vec3 dir) {
    dir.y = 0.0f;
    if (glm::dot(dir, dir) < 1e-12f) return t.rotation();
    return Transform::lookRotation(glm::normalize(dir));
}

glm::vec3 ReactionMotion::walkDir(float slant) {
    return glm::normalize(glm::vec3(Random::range(-slant, slant), 0.0f, -1.0f));
}

glm::vec3 ReactionMotion::bounceQuarter(glm::vec3 dir) {
    const float quarter = Random::value() > 0.5f ? 90.0f : -90.0f;
    // A walk toward -z goes on along +x or -x.
    return glm::angleAxis(glm::radians(quarter), glm::vec3(0, 1, 0)) * -dir;
}

float ReactionMotion::flatAngle(glm::vec3 a, glm::vec3 b, float degenerate) {
    a.y = 0.0f;
    b.y = 0.0f;
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return degenerate;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float ReactionMotion::speed2(const GameObject& figure) {
    const Rigidbody* rig = figure.getComponent<Rigidbody>();
    if (!rig) return 0.0f;
    const glm::vec3 v = rig->velocity();
    return glm::dot(v, v);
}

// Keeps the vertical speed, so a falling figure goes on falling.
void ReactionMotion::setFlatVelocity(GameObject& figure, glm::vec3 v) {
    if (Rigidbody* rig = figure.getComponent<Rigidbody>())
        rig->setVelocity({v.x, rig->velocity().y, v.z});
}

void ReactionMotion::stopBody(GameObject& figure) {
    if (Rigidbody* rig = figure.getComponent<Rigidbody>()) {
        rig->setVelocity(glm::vec3(0.0f));
        rig->setAngularVelocity(glm::vec3(0.0f));
    }
}

bool ReactionMotion::isBump(const GameObject& figure, const Collision& c) {
    if (!c.gameObject || c.contacts.empty()) return false;
    const APlayer* body = figure.getComponent<APlayer>();
    return !body || c.gameObject->layer() != body->groundLayer();
}

bool RestLatch::ready(const GameObject& figure) {
    const APlayer* body = figure.getComponent<APlayer>();
    const bool onGround = !body || body->ground;
    // A slow moment in the air, such as the top of a jump, does not latch. Once latched, speed no
    // longer matters but the ground still does.
    if (!latched_ && onGround && ReactionMotion::speed2(figure) <= maxSpeed2_) latched_ = true;
    return latched_ && onGround;
}

}  // namespace brv
