/*
 * Settles at the first touch whether the keeper keeps the ball, then either fixes it in his hands
 * or lets it spring away. awake measures the arriving speed; start slows him and runs decide,
 * spill and holdBall in that order, which share _canHold and the ball's velocity. A held ball ends
 * the attempt and he stays in this state; after a spill onUpdate waits until he has come to rest,
 * and reset then returns him to KeeperAI.
 */
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "data/match/MatchSession.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/ability/InitKeeperAbility.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/effects/BuffEffectHint.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

constexpr float kSteepFall = 0.75f;  // share of the ball's way pointing down
constexpr float kPopUp = 0.1f;       // metres the spilled ball is lifted

bool shooted() { return GameSession::instance && GameSession::instance->shooted; }
Rigidbody* rigOf(const Handle<GameObject>& o) { return o ? o->getComponent<Rigidbody>() : nullptr; }
float squared(glm::vec3 v) { return glm::dot(v, v); }

}  // namespace

float KeeperHoldBallAI::now() const { return static_cast<float>(engine().clock().time); }

void KeeperHoldBallAI::awake() {
    BaseAI::awake();
    _startTime = now();
    if (auto* body = gameObject().getComponent<BaseKeeper>()) body->disableAni = true;
    _ballSpd = glm::length(arriving());
}

glm::vec3 KeeperHoldBallAI::arriving() const {
    Rigidbody* rig = rigOf(_ball);
    if (!rig) return glm::vec3(0.0f);
    // The ball meets his zone and his body in the same step when it is fast: judge the catch
    // by what came at him, not by what is left after the bounce.
    const Ball* ball = _ball->getComponent<Ball>();
    const glm::vec3 now = rig->velocity();
    // The faster of the two counts: 20 m/s in flight and 6 m/s after the bounce give 20.
    if (!ball || glm::length(ball->flightVel()) <= glm::length(now)) return now;
    return ball->flightVel();
}

const char* KeeperHoldBallAI::poseOf(TouchPoint p) {
    switch (p) {
        case TouchPoint::TOP:
            return "pick_top";
        case TouchPoint::HIGH:
            return "pick_high";
        case TouchPoint::LOW:
            return "pick_low";
        case TouchPoint::MIDDLE:
            break;
    }
    return "pick_middle";
}

GameObject* KeeperHoldBallAI::holdPointOf(TouchPoint p) const {
    return gameObject().find(std::string("body/") + poseOf(p) + "/holdPoint");
}

void KeeperHoldBallAI::start() {
    InitKeeperAbility().initHoldBallSpd(*this);
    auto* rig = gameObject().getComponent<Rigidbody>();
    KeeperBody::hold(rig, KeeperHold::Standing);
    if (rig) {
        const glm::vec3 v = rig->velocity();
        // A tenth of his ground speed stays, 4 m/s becoming 0.4; the vertical speed is kept, so a
        // jump or fall goes on.
        rig->setVelocity({v.x * 0.1f, v.y, v.z * 0.1f});
    }
    decide();
    if (!_canHold) spill();
    if (rig) rig->setAngularVelocity(rig->angularVelocity() * 0.1f);
    holdBall();
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->bodyHitBallSound, 0.0f,
                                std::clamp(_ballSpd / 20.0f, 0.1f, 1.0f), 1.0f);
}

void KeeperHoldBallAI::decide() {
    Rigidbody* ball = rigOf(_ball);
    if (!ball) {
        _canHold = false;
        return;
    }
    const glm::vec3 v = arriving();
    // Within about 41 degrees of straight down the ball counts as having no speed, so the shoe
    // test, which needs at least 7 m/s, cannot take it from him.
    if (glm::length(v) > 1e-5f && glm::dot(glm::normalize(v), glm::vec3(0, -1, 0)) > kSteepFall)
        _ballSpd = 0.0f;
    // Side spin makes the ball harder to hold, by at most a fifth.
    const float spin = std::abs(ball->angularVelocity().y);
    // A limit of 10 m/s with a spin of 2.5 rad/s falls to 9, and a low touch then raises it to
    // 12.15. From 5 rad/s on the factor stays 0.8. A ball at exactly the limit passes the
    // comparison below.
    holdBallSpd *= std::max(1.0f - spin / 25.0f, 0.8f);
    if (holdPoint == TouchPoint::TOP) holdBallSpd *= 1.15f;
    if (holdPoint == TouchPoint::LOW) holdBallSpd *= 1.35f;
    if (holdBallSpd < _ballSpd) _canHold = false;
    GameSession* s = GameSession::instance;
    if (s && s->superPower && _ballSpd >= kSuperPowerHold) _canHold = false;
    // Asked after the speed tests, so a ball already lost to them does not use up the effect; the
    // flag set here keeps it from working again while this match session holds it.
    if (shoeSpills()) {
        _canHold = false;
        MatchSession::instance()->keeperLoseBuffWorked = true;
        BuffEffectHint::create(&gameObject(), kLoseBallHint);
    }
    if (!shooted()) _canHold = false;
}

bool KeeperHoldBallAI::shoeSpills() const {
    const MatchSession* match = MatchSession::instance();
    if (!match || !_canHold || match->keeperLoseBuffWorked || !ShoesBuff::keeperLoseBall())
        return false;
    return _ballSpd >= (holdPoint == TouchPoint::TOP ? 7.0f : 8.0f);
}

void KeeperHoldBallAI::spill() {
    Rigidbody* ball = rigOf(_ball);
    if (!ball) return;
    glm::vec3 v = ball->velocity();
    if (holdPoint == TouchPoint::TOP) v.x *= 0.2f;  // the top touch takes the side speed away
    if (v.y < 10.0f) {
        _ball->transform().translate({0.0f, kPopUp, 0.0f});
        // Adds 0.6 of the ball's speed upward, to 8 m/s at most: (3, 0, 4) becomes (3, 3, 4), and
        // a rise of 9 m/s is cut to 8.
        v.y = std::min(v.y + 0.6f * glm::length(v), 8.0f);
    }
    ball->setVelocity(v);
}

// Goes on to the middle pose after a low touch, or after a top or high one when the ball is held;
// the middle pose ends the chain. A held ball moves to the hold point of each pose in turn, since
// every pose has its own.
void KeeperHoldBallAI::playPose(TouchPoint p) {
    if (_canHold) keep(p);
    if (!_ani) return;
    Handle<KeeperHoldBallAI> self(this);
    const bool thenMiddle =
        p == TouchPoint::LOW || (_canHold && (p == TouchPoint::TOP || p == TouchPoint::HIGH));
    if (!thenMiddle) {
        _ani->playAni(poseOf(p));
        return;
    }
    _ani->playAni(poseOf(p), false, [self] {
        if (KeeperHoldBallAI* s = self.get(); s && !s->replaced()) s->playPose(TouchPoint::MIDDLE);
    });
}

void KeeperHoldBallAI::keep(TouchPoint p) {
    GameObject* ball = _ball.get();
    GameObject* point = holdPointOf(p);
    if (!ball || !point) {
        if (ball && !point) log::error("keeper: the pose {} has no hold point", poseOf(p));
        return;
    }
    // Parented first, so that the zero position below is the hold point itself.
    ball->setParent(point, true);
    ball->transform().setLocalPosition(glm::vec3(0.0f));
}

void KeeperHoldBallAI::holdBall() {
    playPose(holdPoint);
    Rigidbody* rig = rigOf(_ball);
    if (!rig) return;
    if (!_canHold) {
        _ball->transform().translate({0.0f, kPopUp, 0.0f});
        // Works on what spill left: (3, 3, 4) halves to (1.5, 1.5, 2), whose length 2.9 is added
        // upward, so the ball leaves at (1.5, 4.4, 2).
        glm::vec3 v = rig->velocity() * 0.5f;
        v.y += glm::length(v);
        rig->setVelocity(v);
        return;
    }
    rig->setVelocity(glm::vec3(0.0f));
    rig->setIsKinematic(true);
    if (auto* c = _ball->getComponent<Collider>()) c->setEnabled(false);
    if (auto* b = _ball->getComponent<Ball>()) b->isHolded = true;
    if (GameSession* s = GameSession::instance) {
        // A goal that already counts stands; otherwise the catch loses the attempt.
        if (!s->isWin()) s->setIsLose(true);
        s->holded = true;
    }
}

bool KeeperHoldBallAI::isCompleteDown() const { return now() - _startTime >= kSettle; }

void KeeperHoldBallAI::onUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!_paused.follow(rig, shooted())) return;
    GameSession* s = GameSession::instance;
    // With the ball held he never gets to the hand-back below; he only turns to the field, once
    // kSettle has passed, if the ball is less than 1 m in front of the goal's z or beyond it.
    if (s && s->holded) {
        const GameObject* ball = _ball.get();
        if (now() - _startTime > kSettle && ball &&
            GameConfig::doorPos.z - ball->transform().position().z < 1.0f)
            KeeperBody::faceField(transform());
        return;
    }
    if (_isFlyDown || !rig) return;
    const bool moving = squared(rig->velocity()) >= kStillSquared &&
                        squared(rig->angularVelocity()) >= kStillSquared;
    const auto* body = gameObject().getComponent<BaseKeeper>();
    // One low speed is enough to count as at rest, so the time and ground tests are what keep him
    // here just after the touch or in the air.
    if (moving || now() - _startTime < kSettle || !body || !body->ground) return;
    delayTo([this] { reset(); }, 0.1f);
    _isFlyDown = true;
}

void KeeperHoldBallAI::reset() {
    glm::vec3 p = transform().position();
    transform().setPosition({p.x, 0.0f, p.z});
    auto* body = gameObject().getComponent<BaseKeeper>();
    if (body) body->disableAni = true;
    if (_ani) _ani->playAni("stand");
    if (body) body->disableAni = false;
    // reactMultipiler is not set here, so it starts at its default 1, not at the tenth given after
    // a leap.
    setAI<KeeperAI>();
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    // Flattening keeps his heading and drops any lean; a forward axis straight up or down leaves
    // no heading, and the rotation stays as it is.
    if (glm::length(forward) > 1e-5f) transform().setRotation(Transform::lookRotation(forward));
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setAngularVelocity(glm::vec3(0.0f));
}

}  // namespace brv
