/*
 * Solves one ballistic flight in closed form and chains the results. Each predict() reads the
 * ball's position and velocity once, then feeds the first landing's position and rebound velocity
 * back into the solver for what follows the bounce. The records are members overwritten in place,
 * so the order inside predict() matters: _dp1 has to be filled before _dp2 and _dp3.
 */
#include "kick/ball/MovePredict.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
constexpr float kFlat = 0.00001f;         // horizontal speeds up to this have no direction
constexpr float kBounceHeadDrop = 0.55f;  // the rising point lies this far below head height
}  // namespace

BallDropPoint& MovePredict::getDropPoint(float y, glm::vec3 p, glm::vec3 v, float g, float drag,
                                         float bounce, BallDropPoint& dp, bool useMaxTime) {
    // p.y + v.y t + g t^2 / 2 = y
    const float a = g, b = 2.0f * v.y, c = 2.0f * (p.y - y);
    const float disc = b * b - 4.0f * a * c;
    float t = 0.0f;
    // From the ground with v.y = 10, g = -10 and y = 3.75, disc is 100 and the roots are 0.5 and
    // 1.5. Which root is larger depends on the sign of a, hence min and max. A negative disc or
    // zero g leaves t at 0, and the point is then p's own x and z at height y.
    if (disc >= 0.0f && a != 0.0f) {
        const float root = std::sqrt(disc);
        const float t1 = (-b + root) / (2.0f * a), t2 = (-b - root) / (2.0f * a);
        t = useMaxTime ? std::max(t1, t2) : std::min(t1, t2);
    }
    glm::vec3 flat(v.x, 0.0f, v.z);
    const float speed = glm::length(flat);
    glm::vec3 e = speed > kFlat ? flat / speed : glm::vec3(0.0f);
    dp.reachTime = t;
    dp.pos = {p.x + v.x * t - 0.5f * drag * e.x * t * t, y,
              p.z + v.z * t - 0.5f * drag * e.z * t * t};
    // An arrival at -10 m/s becomes 7.5 upward with bounce 0.75, ready to be the next launch
    // velocity.
    dp.reachVel = {v.x, -bounce * (v.y + g * t), v.z};
    return dp;
}

BallDropPoint& MovePredict::getDropPoint(float y, glm::vec3 p, glm::vec3 v, float g,
                                         BallDropPoint& dp, bool useMaxTime) const {
    return getDropPoint(y, p, v, g, drag, bounce, dp, useMaxTime);
}

const BallDropPoint& MovePredict::getDropPoint(BallDropPointType type) const {
    switch (type) {
        case BallDropPointType::FIRST:
            return _dp1;
        case BallDropPointType::SECOND:
            return _dp2;
        case BallDropPointType::BOUNCE_HEAD:
            return _dp3;
        case BallDropPointType::FIRST_HIGH:
            break;
    }
    return _dp0;
}

void MovePredict::start() {
    if (GameSession::mode == GameMode::REPLAY || GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    _myRig = gameObject().getComponent<Rigidbody>();
    _ball = gameObject().getComponent<Ball>();
    predict();
}

void MovePredict::update() { predict(); }

void MovePredict::predict() {
    if (!_myRig) return;
    const float g = -(_ball ? _ball->realGravity() : Ball::kGravity);
    const glm::vec3 p = transform().position(), v = _myRig->velocity();
    getDropPoint(playerTall, p, v, g, _dp0, true);
    getDropPoint(0.0f, p, v, g, _dp1, true);
    moveMarker(dropTrans1, _dp1.pos);
    // Starts from the bounce, so reachTime here and in _dp3 counts from the first landing, not
    // from now.
    getDropPoint(0.0f, _dp1.pos, _dp1.reachVel, g, _dp2, true);
    moveMarker(dropTrans2, _dp2.pos);
    // The earlier root is the rise after the bounce, at 2.45 - 0.55 = 1.9 m by default.
    getDropPoint(playerTall - kBounceHeadDrop, _dp1.pos, _dp1.reachVel, g, _dp3, false);
}

void MovePredict::moveMarker(const Handle<GameObject>& marker, glm::vec3 to) {
    GameObject* m = marker.get();
    if (!m) return;
    glm::vec3 at = m->transform().position();
    m->transform().setPosition({to.x, at.y, to.z});
}

}  // namespace brv
