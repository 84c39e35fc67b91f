/*
 * Models the rocking as one angle and one speed. onHit() sets the speed from the ball, update()
 * turns it into the angle under spring and friction, and the result goes to the child that start()
 * looked up. A hit replaces the current speed but keeps the current angle.
 */
#include "kick/effects/ShakeBack.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"

namespace brv {

namespace {
constexpr float kSpringRamp = 5.0f;  // degrees over which the spring reaches its full pull
constexpr float kRestAngle = 0.6f;
constexpr float kRestSpd = 0.01f;
}  // namespace

void ShakeBack::start() {
    _graphicTrans = gameObject().childByName("graphic");
    // The dummy's height is its first collider's: the body it is hit on.
    if (auto* c = gameObject().getComponentInChildren<Collider>()) {
        const float h = c->bounds().size().y;
        if (h > 0.0f) height = h;
    }
}

void ShakeBack::onHit(glm::vec3 hitPoint, glm::vec3 vel) {
    glm::vec3 f = transform().forward();
    f.y = 0.0f;
    f = glm::length(f) > 0.0f ? glm::normalize(f) : glm::vec3(0, 0, 1);
    // The share of the height is 0 at the feet and 1 at the top. A hit at 0.9 m of 1.8 m with 5
    // m/s along the facing gives (0.1 + 0.45) * 5 = 2.75; at 12 m/s it would be 6.6 and is held to
    // 6.
    const float up = (hitPoint.y - transform().position().y) / height;
    const float along = vel.x * f.x + vel.z * f.z;
    _spd = std::clamp((0.1f + 0.9f * up) * along, -kMaxSpd, kMaxSpd);
}

void ShakeBack::update() {
    if (_rotation == 0.0f && _spd == 0.0f) return;
    const float dt = engine().clock().deltaTime;
    _rotation += _spd * dt * spdRatio;
    const float pull = _rotation > 0.0f ? -_damp : _damp;
    // Near upright the pull weakens with the angle: at 2 degrees it is 150 * 2 / 5 = 60 a second,
    // so it does not flip sign at full strength.
    _spd += dt * pull * std::min(1.0f, std::abs(_rotation) / kSpringRamp);
    const float brake = friction * dt;
    _spd = _spd > 0.0f ? std::max(0.0f, _spd - brake) : std::min(0.0f, _spd + brake);
    // Both must be small, or a fast swing would stop while passing upright. The exact zeros let
    // the early return above take effect next frame.
    if (std::abs(_rotation) < kRestAngle && std::abs(_spd) < kRestSpd) _rotation = _spd = 0.0f;
    if (_graphicTrans) {
        glm::vec3 e = _graphicTrans->transform().localEulerAngles();
        e.x = _rotation;
        _graphicTrans->transform().setLocalEulerAngles(e);
    }
}

}  // namespace brv
