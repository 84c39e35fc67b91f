/*
 * Turns a ground target into one frame's rotation and velocity. moveUpdate shortens the way by the
 * keeping distance, turns the figure through rotateToMoveDir, then looks two frames ahead and
 * either brakes or writes a running speed. The methods hold no plan between calls, so the caller
 * must repeat moveUpdate every frame with the current target.
 */
#include "kick/figure/PlayerMove.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {
namespace {
constexpr float kArrived = 0.00001f;  // metres

using math::flat;

glm::vec3 unitOrZero(glm::vec3 v, float length) {
    return length <= kArrived ? glm::vec3(0.0f) : v / length;
}
}  // namespace

void PlayerMove::start() {
    _rig = gameObject().getComponent<Rigidbody>();
    _myTrans = &transform();
}

Rigidbody* PlayerMove::rig() {
    // Looked up again while still null, so the steering works for a caller that comes before
    // start().
    if (!_rig) _rig = gameObject().getComponent<Rigidbody>();
    return _rig;
}

glm::vec3 PlayerMove::velocity() {
    Rigidbody* r = rig();
    return r ? r->velocity() : glm::vec3(0.0f);
}

float PlayerMove::angleBetween(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence abs, and min keeps rounding from pushing acos out of
    // its domain. A dot above 0.999999, less than about 0.16 degrees, counts as 0.
    float q = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return q > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(q));
}

void PlayerMove::looAtDirection(glm::vec3 dir, float maxRotateSpd) {
    if (glm::dot(dir, dir) < 1e-12f) return;  // no way to face
    glm::quat target = Transform::lookRotation(dir);
    glm::quat now = transform().rotation();
    float angle = angleBetween(now, target);
    // An angle of 0 must not reach the division below. Otherwise the slerp share caps the turn: 40
    // degrees to go at 10 a call gives 0.25.
    if (angle == 0.0f)
        transform().setRotation(target);
    else
        transform().setRotation(glm::slerp(now, target, std::min(1.0f, maxRotateSpd / angle)));
}

void PlayerMove::looAtTarget(glm::vec3 targetPos, float maxRotateSpd) {
    looAtDirection(flat(targetPos - transform().position()), maxRotateSpd);
}

float PlayerMove::rotateToMoveDir(glm::vec3 dir) {
    looAtDirection(dir, rotateSpd);
    // Measured after the turn. The dot is a cosine only for a unit dir, which is what moveUpdate
    // passes.
    return glm::dot(dir, transform().forward()) > kFacingCos ? 1.0f : 0.0f;
}

void PlayerMove::stopMoveNow() {
    if (Rigidbody* r = rig()) r->setVelocity({0.0f, r->velocity().y, 0.0f});
}

void PlayerMove::decelerate() {
    if (Rigidbody* r = rig()) {
        glm::vec3 v = r->velocity();
        r->setVelocity({v.x * kBrake, v.y, v.z * kBrake});
    }
}

float PlayerMove::cubicEaseIn(float t, float b, float c, float d) {
    float x = t / d;
    return c * x * x * x + b;
}

bool PlayerMove::moveUpdate(glm::vec3 targetPos, float maxSpd, float keepDis,
                            ArriveMoveEnum arriveMoveType, bool ignoreRotation) {
    const glm::vec3 own = transform().position();
    glm::vec3 offset = flat(targetPos - own);
    float a = glm::length(offset);
    const glm::vec3 u = unitOrZero(offset, a);
    glm::vec3 v = u;
    if (keepDis > 0.0f) {
        // With 5 m to go and keepDis 2 the target moves to 3 m ahead. A figure already inside the
        // distance gets its own position, so it stops rather than backs away.
        targetPos = keepDis < a ? targetPos - u * keepDis : own;
        offset = flat(targetPos - own);
        a = glm::length(offset);
        v = unitOrZero(offset, a);
    }
    if (v == glm::vec3(0.0f)) {
        // v is zero here, so the figure faces the original target along u, and only once it is
        // slower than 1 m/s.
        if (glm::length(velocity()) < 1.0f && !ignoreRotation) rotateToMoveDir(u);
        return true;
    }
    const float m = ignoreRotation ? 1.0f : 0.5f + 0.5f * rotateToMoveDir(v);
    const float dt = engine().clock().deltaTime;
    const glm::vec3 ahead = own + v * (2.0f * dt * maxSpd);
    // The dot falls to zero or below when the point two frames ahead at maxSpd reaches or passes
    // the target.
    if (glm::dot(targetPos - ahead, targetPos - own) <= 0.0f) {
        if (arriveMoveType == ArriveMoveEnum::IMMDIATELY_STOP)
            stopMoveNow();
        else
            decelerate();
        return true;
    }
    float s = m * maxSpd;
    // The factor is the distance itself, which meets full speed smoothly only because
    // kSlowDownDistance is 1: at 0.5 m a speed of 6 becomes 3.
    if (arriveMoveType == ArriveMoveEnum::PRE_DECELERATE && a < kSlowDownDistance) s *= a;
    // a is above zero here, so a dt of 0 fails this test and never divides.
    if (dt * s > a) s = a / dt;
    if (Rigidbody* r = rig()) r->setVelocity(v * s);
    return false;
}

}  // namespace brv
