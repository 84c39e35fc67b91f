/*
 * Turns frames and ball touches during a pass into the moves of one figure. start gathers the
 * components and the chase controller, onUpdate walks the checks, and the callback given to
 * listenToBall handles a touch outside that chain. The two paths meet in _hitTrigger and
 * _stopBallTime, which a touch writes and the end-of-attempt check reads. After a setAI call only
 * the new state and the session are still worked on, because the figure has been handed over.
 */
#include "kick/ai/pass/GetPassBallAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"

namespace brv {

using friendplay::flat;
using friendplay::flatDis;

namespace {

GameSession& session() { return *GameSession::instance; }

// The speed of the ball rolling on from the target's feet: slower the higher it came, m/s.
float rollOnSpeed(float ballHeight) { return std::clamp((3.0f - ballHeight) * 0.5f, 1.0f, 2.5f); }

}  // namespace

void GetPassBallAI::start() {
    _startPos = transform().position();
    moveComp = gameObject().getComponent<PlayerMove>();
    if (moveComp) moveComp->rotateSpd = kTurnSpeed;
    player = gameObject().getComponent<BasePlayer>();
    if (GameObject* ball = _ball.get()) {
        _ballRig = ball->getComponent<Rigidbody>();
        ballCom = ball->getComponent<Ball>();
    }
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); });
    // Set before the controller is built, because init takes this speed: 5 m/s becomes 5.75 with
    // the faster shoes.
    if (player) maxSpd = player->maxSpd * (ShoesBuff::moveFaster() ? kFasterSpeed : 1.0f);
    friendplay::wakeBody(player, _ani);
    if (const auto* capsule = gameObject().getComponent<CapsuleCollider>())
        _playerTall = capsule->height();
    _startTime = now();
    _rig = gameObject().getComponent<Rigidbody>();
    levelData = ACam::levelData();
    range = kChaseRange;
    _chaseBallControler = std::make_unique<ChaseBallControler>();
    if (player && ballCom) _chaseBallControler->init(*player, *ballCom, maxSpd, RoleEnum::FORWARD);
    isTargetPlayer = gameObject().getComponent<TargetPlayerFlag>() != nullptr;
}

void GetPassBallAI::onUpdate() {
    // The checks dereference the session and both bodies without testing them, so a missing piece
    // skips the frame.
    if (!GameSession::instance || !player || !_rig || !_ballRig) return;
    // The order matters. The end of the attempt is tested before the pause, so a decided attempt
    // can still lift a freeze. The jump precedes the chase, which claims every frame with the ball
    // in range. The in-air entry answers true to keep an airborne figure from turning.
    runChecks({
        [this] { return checkIsGameEnd(); },
        [this] { return checkPaused(); },
        [this] { return !checkIsReact(); },
        [this] { return checkNeedJump(); },
        [this] { return checkNeedChaseBall(); },
        [this] { return checkNeedRunPosition(); },
        [this] { return !onGround(); },
        [this] {
            return friendplay::faceBallWhenStill(moveComp, *_rig, _ballRig->position(), kLookSpeed);
        },
    });
}

float GetPassBallAI::now() const { return float(engine().clock().time); }
bool GetPassBallAI::onGround() const { return player && player->ground; }
float GetPassBallAI::gravity() const { return ballCom ? ballCom->realGravity() : Ball::kGravity; }
bool GetPassBallAI::checkIsReact() { return now() - _startTime >= reactTime; }

glm::vec3 GetPassBallAI::ballVel() const {
    const Rigidbody* ball = _ballRig.get();
    return ball ? ball->velocity() : glm::vec3(0.0f);
}

bool GetPassBallAI::checkIsGameEnd() {
    const GameSession& s = session();
    if (!(s.isWin() || s.isLose()) || !levelData || !levelData->isPass()) return false;
    // The target's stop pose plays out before he rests; everyone else rests at once.
    const bool stopped = isTargetPlayer && _hitTrigger;
    // Answering false leaves the rest of the chain running meanwhile. A ball stopped at 20.00 s
    // lets him rest from 20.15 s.
    if (stopped && now() - _stopBallTime < kStopHold) return false;
    // The pause flag and the saved velocity belong to this state, so a freeze is lifted before the
    // next state replaces it.
    friendplay::thaw(*_rig, _paused, _lastVel);
    setAI<PlayerRestAI>();
    return true;
}

bool GetPassBallAI::checkPaused() {
    return friendplay::freezeWhilePaused(*_rig, _paused, _lastVel);
}

float GetPassBallAI::getBallEstimateYPoint(float t) const {
    const Rigidbody* ball = _ballRig.get();
    return ball ? friendplay::ballHeightAfter(*ball, gravity(), t) : 0.0f;
}

float GetPassBallAI::getJumpSpd(float t, float yb) const {
    return friendplay::headerJumpSpeed({t, yb}, _playerTall, kJumpMaxShare * maxSpd);
}

bool GetPassBallAI::checkNeedJump() {
    // The target meets a high ball with his head where he stands: that header wins too.
    if (isTargetPlayer || !onGround()) return false;
    const auto chance = friendplay::headerChance(transform().position(), _playerTall, *_ballRig,
                                                 gravity(), kHeadClearance);
    if (!chance) return false;
    const glm::vec3 v = _rig->velocity();
    const float up = getJumpSpd(chance->t, chance->yb);
    // Only the vertical speed is new; a run of 4 m/s goes on at 3.8. Once he has left the ground,
    // the chase and another jump are barred until he lands.
    _rig->setVelocity({kJumpKeepRun * v.x, up, kJumpKeepRun * v.z});
    return true;
}

bool GetPassBallAI::checkNeedChaseBall() {
    if (!onGround() || flatDis(transform().position(), _ballRig->position()) > range) return false;
    moveToBallDropPos();
    return true;
}

void GetPassBallAI::moveToBallDropPos() {
    if (!_chaseBallControler) return;
    _chaseBallControler->role = RoleEnum::FORWARD;
    _chaseBallControler->Update(false);
}

bool GetPassBallAI::checkIsOutOfRange() {
    if (!_ballRig) return false;
    const glm::vec3 me = transform().position();
    // This distance is horizontal, the one from his start includes height. With range 6 he gives
    // up at 4 m from the ball and 7 m from his start, but stays while the ball is within 3 m.
    if (flatDis(me, _ballRig->position()) <= 0.5f * range) return false;
    if (glm::distance(me, _startPos) <= range) return false;
    gameObject().setLayer(KickPhysics::kOnlyCollideGroundLayer);
    setAI<PlayerRestAI>();
    return true;
}

bool GetPassBallAI::ignoresTouch() {
    const GameSession& s = session();
    if (now() - _startTime < kIgnoreTouch) return true;
    if (s.isWin() || s.holded || !s.shooted) return true;
    // A ball already out of the camera's field is the referee's: he marks the attempt lost.
    if (CheckIsGameOver::instance) CheckIsGameOver::instance->checkIsOutOfCam();
    // Read after the referee's test above, which may just have marked the loss.
    return s.isLose() || _hitTrigger;
}

void GetPassBallAI::onHitBallTrigger(BallTrigger& /*trigger*/, TouchPoint p) {
    if (!GameSession::instance || ignoresTouch()) return;
    // Set before either branch, and nothing in this class clears it, so one state handles a single
    // touch even when the ball meets several triggers.
    _hitTrigger = true;
    session().isPlayerNotShooted = false;
    if (isTargetPlayer)
        stopBallAndWin(p);
    else
        takeBall(p);
}

void GetPassBallAI::stopBallAndWin(TouchPoint p) {
    GameSession& s = session();
    if (!s.isLose()) s.setIsWin(true);
    s.lastHitBallPlayer = &gameObject();
    s.usingHead = p == TouchPoint::TOP;
    showHitBallEffect();
    stopPose(p);
    _stopBallTime = now();
    if (_rig) _rig->setVelocity(_rig->velocity() * kStopSlowDown);
    faceBall();
    Rigidbody* ball = _ballRig.get();
    if (!ball) return;
    // The ball rolls on gently, away from his feet, out of the wind's reach.
    const glm::vec3 away = flat(ball->position() - transform().position());
    const float len = glm::length(away);
    const glm::vec3 u = len > 1e-5f ? away / len : glm::vec3(0.0f);
    // A ball met at 0.4 m rolls on at 1.3 m/s; from 1 m upward it gets the minimum of 1. Straight
    // above him u is zero, and only a tenth of its vertical speed remains.
    const float b = rollOnSpeed(ball->position().y);
    ball->setVelocity({b * u.x, 0.1f * ball->velocity().y, b * u.z});
    if (Ball* com = ballCom.get()) com->affectByWind = false;
}

void GetPassBallAI::takeBall(TouchPoint p) {
    GameSession& s = session();
    s.usingHead = p == TouchPoint::TOP;
    showHitBallEffect();
    stopPose(p);
    const Rigidbody* ball = _ballRig.get();
    // The shot's direction scaled by the ball's present speed, taken before the reset below;
    // without a ball body it is zero.
    s.lastBallVel = s.shootDir * (ball ? glm::length(ball->velocity()) : 0.0f);
    s.lastHitBallPlayer = &gameObject();
    s.setHoldingBallTeamMate(&gameObject());
    // From here on this object is no longer the figure's state, so the lines below use just the
    // session and p. isRunning keeps its default of true, since he arrives running.
    setAI<ShootAI>()->touchPoint = p;
    s.reset();
    // Written again because reset follows the first write; the flag then holds whatever reset does
    // to it.
    s.usingHead = p == TouchPoint::TOP;
}

void GetPassBallAI::stopPose(TouchPoint p) {
    if (player) player->stopBall(p, transform().rotation());
}

void GetPassBallAI::faceBall() {
    if (const Rigidbody* ball = _ballRig.get())
        transform().setRotation(
            ReactionMotion::lookFlat(transform(), ball->position() - transform().position()));
}

void GetPassBallAI::showHitBallEffect() {
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->academyGoalSound, 0.0f, 1.0f, 1.0f);
    session().getBallEffect = true;
    GetBallEffect::showAtBallAfter();
}

}  // namespace brv
