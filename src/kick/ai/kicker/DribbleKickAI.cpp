/*
 * Brings the kicker to the ball on a straight, timed run and then lets the shot begin. start seeds
 * a generator, places him and launches the dribble routine, which moves him from _startPos to
 * _targetPos and marks the ball ready on arrival. The shot itself runs through ShootAI, with its
 * animation chosen here. _dribbling is true while the run is unfinished, which tells onDestroy
 * whether the session's isDribble still has to be cleared.
 */
#include "kick/ai/kicker/DribbleKickAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

constexpr glm::vec3 kBackward{0.0f, 0.0f, -1.0f};

using math::flat;

}  // namespace

void DribbleKickAI::start() {
    ShootAI::start();
    if (!GameSession::instance) return;
    isRunning = true;
    const glm::vec3 b = ballPos();
    // The seed comes from the ball's position alone, without regard to signs: (3, 0, -20) and (-3,
    // 0, -20) both give 23.
    randomer = Randomor(std::abs(b.z) + std::abs(b.x) + std::abs(b.y));
    GameSession& session = *GameSession::instance;
    session.lastHitBallPlayer = &gameObject();
    session.setHoldingBallTeamMate(&gameObject());
    session.isDribble = true;
    _dribbling = true;
    session.lastAction = 3;
    shootDir = flat(b - doorPos());
    // place makes the first draw, for the angle, and the ball's lift below takes the second;
    // changing the order would change the run that a seed yields. It also sets the end points that
    // dribble reads.
    place();
    session.isFirstBallReady = false;
    startRoutine(dribble());
    glm::vec3 at = transform().position();
    at.y = randomer.Range(0.0f, kMaxBallLift);
    if (FakeDribblingBall* fake = FakeDribblingBall::create(at, b, duration)) {
        fake->updateRealBallPos = true;
        fakeBall = &fake->gameObject();
    }
    if (_ani) _ani->playAni("slow_run", true);
    if (BasePlayer* body = player()) body->disableAni = true;
}

void DribbleKickAI::place() {
    const glm::vec3 b = ballPos();
    const bool leftOfGoal = b.x < doorPos().x;
    const float r = randomer.Range(-kAngleSpread, kAngleSpread);
    const float angle = leftOfGoal ? r + kApproachAngle : r - kApproachAngle;
    glm::vec3 dir = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f)) * kBackward;
    if (GameObject* holder = gameObject().find("body/dribble"))
        holder->transform().setLocalScale({leftOfGoal ? -1.0f : 1.0f, 1.0f, 1.0f});
    const glm::vec3 ground = flat(b);
    // Both points lie on one ray from the ball, so he runs straight at it and his facing holds for
    // the whole run.
    _targetPos = ground + dir * kArriveDistance;
    _startPos = ground + dir * kStartDistance;
    if (std::abs(_startPos.x - doorPos().x) >= kSideLine) {
        // Coming in at an angle would start him off the pitch: he comes straight from behind.
        // He stays on the ground, whatever the ball's height.
        dir = kBackward;
        _targetPos = ground + dir * kArriveDistance;
        _startPos = ground + dir * kStartDistance;
    }
    transform().setPosition(_startPos);
    transform().setRotation(Transform::lookRotation(-dir));
}

Routine DribbleKickAI::dribble() {
    const double from = engine().clock().time;
    for (;;) {
        // Leaving here skips the hand-over below, so an abandoned run never marks the ball ready.
        if (gone()) co_return;
        const float f = static_cast<float>(engine().clock().time - from) / duration;
        // The last frame usually overshoots: at f = 1.03 the clamp still puts him exactly on
        // _targetPos before the loop ends.
        transform().setPosition(_startPos + (_targetPos - _startPos) * std::clamp(f, 0.0f, 1.0f));
        if (f >= 1.0f) break;
        co_await nextFrame();
    }
    if (_ani) _ani->playAni("dribble");
    _dribbling = false;
    if (GameSession* session = GameSession::instance) {
        session->isFirstBallReady = true;
        session->isDribble = false;
    }
}

void DribbleKickAI::onDestroy() {
    // A finished run has already cleared the flag, so only one that was cut short does it here.
    if (_dribbling && GameSession::instance) GameSession::instance->isDribble = false;
    _dribbling = false;
    ShootAI::onDestroy();
}

bool DribbleKickAI::isCurveShoot() const {
    const GameSession& s = *GameSession::instance;
    const float side = glm::dot(s.shootDir, transform().right());
    // The tap must lie on the side opposite to the shot's direction: side 0.5 with x = -0.4 gives
    // -0.2 and passes this test, while x = 0.4 gives 0.2 and fails. The session must exist when
    // this is called.
    return std::abs(s.touchPoint.x) >= kCurveTapX && s.powerPercent > kCurvePower &&
           s.touchPoint.x * side < 0.0f;
}

bool DribbleKickAI::needHeelShoot() const { return heelShotAgainst(transform().forward()); }

std::string DribbleKickAI::getShootAniName() const {
    // The heel is tested first, so a shot that meets both conditions is played as a heel shot.
    if (needHeelShoot()) return "shoot_heel";
    if (isCurveShoot()) return "shoot_free";
    return "shoot_low";
}

void DribbleKickAI::shoot() {
    if (gone() || !GameSession::instance) return;
    if (Rigidbody* r = rig()) r->setIsKinematic(false);
    GameSession::instance->lastHitBallPlayer = &gameObject();
    _shooting = true;
    ShootAI::shoot();
    if (_shootAniName != "shoot_heel") {
        // The direction is normalized, so he runs on at kRunOnSpeed whatever its length; a
        // near-zero direction is skipped because it cannot be normalized.
        const glm::vec3 dir = GameSession::instance->shootDir;
        if (glm::length(dir) > 1e-5f) setVelocity(glm::normalize(dir) * kRunOnSpeed);
    }
}

}  // namespace brv
