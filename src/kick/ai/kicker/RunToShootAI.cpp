/*
 * Runs the kicker along a diagonal so that he meets the coming ball, then hands him to a dribble
 * or a shot. start() sends the ball, and a tween lasting ballComeTime carries him in while
 * setRunning(true) keeps physics off him. On arrival physics is restored before takeBall() claims
 * the ball and asks canDribble(). Both outcomes replace this state through setAI.
 */
#include "kick/ai/kicker/RunToShootAI.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/kicker/IncomingBall.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {

constexpr float kSideDraw = 1.5f;  // the side draw's upper end, times the level's ball x

// Degrees between two rotations; 0 when they (nearly) coincide.
float rotationAngle(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // acos within its domain despite rounding.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

}  // namespace

void RunToShootAI::start() {
    GameSession* session = GameSession::instance;
    GameObject* ball = _ball.get();
    if (!session || !ball) return;
    session->isPlayingAni = true;
    const glm::vec3 spot = math::flat(ball->transform().position());
    // He is put on the spot first because send() measures the ball's start and playerDir from the
    // kicker's position.
    transform().setPosition(spot);
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    IncomingBall::Sent sent = IncomingBall::send(gameObject(), door, IncomingBall::Taker::Running);
    randomer = sent.randomer;
    _startTime = static_cast<float>(engine().clock().time);
    ballComeTime = sent.ballComeTime;
    playerDir = sent.playerDir;

    if (BasePlayer* body = gameObject().getComponent<BasePlayer>()) {
        body->disableAni = true;
        body->run();
    }
    const auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    const float r = randomer.Range(0.0f, kSideDraw);
    // Only the sign matters, as r is not negative: a ball ratio of 0.2 with any r above 0 gives
    // +1, while a zero or negative ratio, or no level, gives -1.
    const float side = level && r * level->ballPos.x > 0.0f ? 1.0f : -1.0f;
    const glm::vec3 w = glm::normalize(glm::vec3(side, 0.0f, -1.0f));
    // With a ballComeTime of 2 s he starts 7 m out, about 4.9 m along each axis, and covers 6.5 m
    // to stop at the gap.
    const glm::vec3 from = spot + w * (ballComeTime * kRunSpeed);
    const glm::vec3 to = spot + w * kArriveGap;
    transform().setPosition(from);
    transform().setRotation(Transform::lookRotation(-w));
    setRunning(true);
    // There is no run to time, so he is placed at its end and takes the ball at once.
    if (ballComeTime <= 0.0f) {
        transform().setPosition(to);
        setRunning(false);
        takeBall();
        return;
    }
    Transform* t = &transform();
    tweenFromTo<glm::vec3>(this, from, to, ballComeTime, [t](glm::vec3 p) {
        t->setPosition(p);
    }).onComplete([this] {
        // If another state took over during the run, it must not have its body changed or the ball
        // claimed for it.
        if (replaced()) return;
        setRunning(false);
        takeBall();
    });
}

void RunToShootAI::setRunning(bool running) {
    if (auto* r = gameObject().getComponent<Rigidbody>()) {
        // Kinematic while the tween sets his position, so that physics does not move him as well;
        // leftover speed is cleared for the same reason.
        r->setIsKinematic(running);
        if (running) r->setVelocity(glm::vec3(0.0f));
    }
    if (auto* c = gameObject().getComponent<CapsuleCollider>()) c->setEnabled(!running);
}

void RunToShootAI::takeBall() {
    GameSession& session = *GameSession::instance;
    session.lastHitBallPlayer = &gameObject();
    session.setHoldingBallTeamMate(&gameObject());
    // Reset comes before the branch, so the flags that startShot() and startDribble() set
    // afterwards stand.
    session.reset();
    if (canDribble())
        startDribble();
    else
        startShot();
}

void RunToShootAI::startShot() {
    GameSession& session = *GameSession::instance;
    const float feet = transform().position().y;
    const float ballHeight = _ball ? _ball->transform().position().y : feet;
    // The right-hand side is evaluated before setAI runs, so the height is taken in this state. A
    // ball 1 m above the feet of a 1.8 m figure gives 0.56, the chest.
    setAI<ShootAI>()->touchPoint = IncomingBall::zoneFor(
        (ballHeight - feet) / IncomingBall::figureHeight(gameObject()), kLowBelow, kMiddleBelow);
    session.isFirstBallReady = true;
    session.getBallEffect = true;
    IncomingBall::greet(kGreetDelay);
}

void RunToShootAI::startDribble() {
    GameSession::instance->shooted = true;
    auto* dribble = setAI<DribbleAI>();
    dribble->maxDribbleNum = 1;
    dribble->fromRunToShootAI = true;
}

bool RunToShootAI::canDribble() const {
    // The room test goes first; it also rejects a missing session or ball before the dribble's own
    // tests run.
    return roomToDribble() &&
           !DribbleAI::isCloseToDoorOrKeeper(gameObject(), transform().forward()) &&
           !DribbleAI::mustShot(gameObject());
}

bool RunToShootAI::roomToDribble() const {
    const GameSession* session = GameSession::instance;
    const GameObject* ball = _ball.get();
    if (!session || !ball || session->teamMates.size() > 1) return false;
    const glm::vec3 me = transform().position();
    const glm::vec3 b = ball->transform().position();
    // With the ball at z = 10 he may stand up to z = 10.6.
    if (me.y > kMaxFeetHeight || b.y > kMaxBallHeight || b.z + kMaxPastBall < me.z) return false;
    // The identity rotation faces +z, the goal end. His diagonal run leaves him 45 degrees off it,
    // within the limit.
    if (rotationAngle(transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) >=
        kMaxTurnFromGoal)
        return false;
    return GameSession::mode != GameMode::ACADEMY && !defenderAhead();
}

bool RunToShootAI::defenderAhead() const {
    if (!GameStatus::instance) return false;
    const glm::vec3 me = transform().position();
    const glm::vec3 facing = math::flat(transform().forward());
    for (const Handle<GameObject>& e : GameStatus::instance->enemeys) {
        const GameObject* d = e.get();
        if (!d) continue;
        // The distance includes height, the angle is horizontal. A defender 5 m away and 30
        // degrees off blocks him; at 40 degrees he does not.
        const glm::vec3 to = d->transform().position() - me;
        if (glm::length(to) <= kClearDistance &&
            math::angleDegrees(facing, math::flat(to)) <= kClearAngle)
            return true;
    }
    return false;
}

}  // namespace brv
