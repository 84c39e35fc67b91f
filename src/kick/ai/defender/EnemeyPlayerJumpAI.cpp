/*
 * Times a header from the ball's flight and follows the defender until he lands. start reads his
 * height before jump, which needs it to choose the take-off speed; onUpdate hands that speed to
 * the landing state. Meanwhile the ball trigger records the touch in the session and may clear or
 * nod the ball.
 */
#include "kick/ai/defender/EnemeyPlayerJumpAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpedAI.hpp"
#include "kick/ai/defender/KickBallOutAI.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

using DB = DefenderBody;

float EnemeyPlayerJumpAI::getJumpSpd(float t, float dis) const {
    if (t <= 0.0f) return kMinJumpSpd;
    // The floor is applied last and so wins over the cap. With maxSpd 5, t = 0.4 and dis = 0.1
    // give 2 * (0.88 + 0.1) / 0.4 = 4.9 m/s; t = 0.5 and dis = 0 give 5.5, cut to 5.
    return std::max(kMinJumpSpd, std::min(maxSpd, 2.0f * (kLeapGravity * t * t + dis) / t));
}

void EnemeyPlayerJumpAI::start() {
    if (const auto* capsule = gameObject().getComponent<CapsuleCollider>())
        _playerTall = capsule->height();
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); });
    jump();
}

void EnemeyPlayerJumpAI::jump() {
    GameObject* ball = _ball.get();
    auto* rig = gameObject().getComponent<Rigidbody>();
    auto* ballRig = ball ? ball->getComponent<Rigidbody>() : nullptr;
    if (!rig || !ballRig) return;
    const glm::vec3 b = ball->transform().position();
    const glm::vec3 v = ballRig->velocity();
    const float d = DB::flatDistance(b, transform().position());
    const float closing = std::abs(glm::dot(v, DB::unit(DB::flat(transform().position() - b))));
    // A ball with almost no speed along the line between them has no usable arrival time; t = 0
    // then yields the minimum jump.
    const float t = closing > DB::kTiny ? d / closing : 0.0f;
    const auto* ballCom = ball->getComponent<Ball>();
    const float g = ballCom ? ballCom->realGravity() : Ball::kGravity;
    const float y = b.y + v.y * t - 0.5f * g * t * t;
    jumpVel = getJumpSpd(t, y - _playerTall);
    rig->setVelocity(forwardVel + glm::vec3(0.0f, jumpVel, 0.0f));
}

void EnemeyPlayerJumpAI::onUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    // Frozen frames hold him in the air; the landing is only judged in play.
    if (!_freeze.follow(gameObject(), _ani, DB::shooted())) return;
    const auto* body = gameObject().getComponent<BasePlayer>();
    // The ground flag alone is not enough: it may still be set at take-off, so he must also have
    // stopped rising.
    if (!rig || !body || !body->ground || rig->velocity().y > 0.0f) return;
    setAI<EnemeyPlayerJumpedAI>()->jumpSpd = jumpVel;
}

void EnemeyPlayerJumpAI::onHitBallTrigger(BallTrigger&, TouchPoint touchPoint) {
    GameSession* s = DB::session();
    GameObject* ball = _ball.get();
    if (!s || !ball || s->isLose() || s->isWin() || !s->shooted || _hitTrigger) return;
    if (DB::now(gameObject()) - s->hitDoorTime <= 0.5f) return;
    // Recorded before the touch point is looked at, so a touch with any part of him counts; the
    // sad and happy states later read lastHitBallPlayer.
    s->hitPlayer = true;
    s->lastHitBallPlayer = &gameObject();
    auto* ballRig = ball->getComponent<Rigidbody>();
    if (!ballRig) return;
    const glm::vec3 v = ballRig->velocity();
    const float flatSpeed = glm::length(DB::flat(v));
    // Drawn anew per touch, from 8 to 24 m/s: a ball at 7 m/s passes the speed test below every
    // time, one at 16 about half the time.
    const float threshold = Random::range(1.0f, 3.0f) * 8.0f;
    log::warn("{}   {}", flatSpeed, threshold);
    if (touchPoint != TouchPoint::TOP) return;
    if (threshold > flatSpeed && DB::now(gameObject()) - fromTime > kClearAfter) {
        setAI<KickBallOutAI>()->touchPoint = TouchPoint::TOP;
        _hitTrigger = true;
        return;
    }
    // Since a ball under 5 m/s is always below the threshold, the nod happens only while clearing
    // is still barred by fromTime.
    if (flatSpeed >= 5.0f) return;
    const glm::vec3 on = DB::unit(DB::flat(v)) * Random::range(6.0f, 10.0f);
    ballRig->setVelocity({on.x, v.y, on.z});
}

}  // namespace brv
