/*
 * Sets up a run in start by picking a direction and speed and moving the figure back along it,
 * then moves the transform by hand in onLateUpdate. Since the rigidbody isn't driven meanwhile,
 * handOver gives it the running speed before the main state takes over. Every exit ends in
 * resetAI, and the session's flags decide which one is taken and when.
 */
#include "kick/ai/friend/FriendPlayerMoveForwardAI.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

Camera* enabledCamera() {
    ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    return cam ? cam->camera() : nullptr;
}

}  // namespace

void FriendPlayerMoveForwardAI::start() {
    auto* body = gameObject().getComponent<BasePlayer>();
    _moveDir = getMoveDir();
    _moveSpd = kSpeedShare * (body ? body->maxSpd : 5.0f);
    // One second of running back: with maxSpd 5 he runs at 4 m/s and starts 4 m behind his spot.
    const glm::vec3 s = transform().position() - _moveDir * _moveSpd;
    const Camera* cam = enabledCamera();
    const float u = cam ? cam->worldToViewportPoint(s).x : 0.5f;
    // If the start point would lie at or beyond the left or right edge of the view, the run is
    // given up before anything is moved, and he begins in the next state at his own spot.
    if (u > 0.99f || u < 0.01f) {
        resetAI();
        return;
    }
    transform().setPosition(s);
    transform().setRotation(Transform::lookRotation(_moveDir));
    if (body) body->disableAni = true;
    if (_ani) _ani->playAni("run", true);
}

glm::vec3 FriendPlayerMoveForwardAI::getMoveDir() const {
    const glm::vec3 me = transform().position();
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    glm::vec3 dir = friendplay::flat(door - me);
    // Standing exactly at the goal's x and z would leave a zero vector, which can't be normalized.
    if (glm::length(dir) <= 0.0f) dir = {0.0f, 0.0f, 1.0f};
    bool toRight = false;  // turn toward +x
    if (friendplay::isPassLevel()) {
        const Camera* cam = enabledCamera();
        toRight = (cam ? cam->worldToViewportPoint(me).x : 0.5f) < 0.5f;
    } else {
        toRight = _ball && me.x < _ball->transform().position().x;
    }
    // A positive angle about the y axis turns +z toward +x: 10 degrees make (0, 0, 1) into about
    // (0.17, 0, 0.98).
    const float a =
        toRight ? Random::range(kMinAngle, kMaxAngle) : Random::range(-kMaxAngle, -kMinAngle);
    return glm::normalize(glm::angleAxis(glm::radians(a), glm::vec3(0, 1, 0)) *
                          glm::normalize(dir));
}

bool FriendPlayerMoveForwardAI::isMostNearBallDir() const {
    const GameSession* s = GameSession::instance;
    return s && !s->teamMates.empty() && GameStatus::instance &&
           GameStatus::instance->getNearBallFriendOrder(&gameObject()) == 0;
}

bool FriendPlayerMoveForwardAI::running() const {
    const GameSession* s = GameSession::instance;
    return s && (s->shooted || !s->isFirstBallReady || s->touchedBigBall);
}

void FriendPlayerMoveForwardAI::onLateUpdate() {
    const GameSession* s = GameSession::instance;
    if (!s) return;
    if (!running()) {
        if (_ani) _ani->paused = true;
        return;
    }
    if (_ani) _ani->paused = false;
    transform().translate(_moveDir * engine().clock().deltaTime * _moveSpd);
    const glm::vec3 me = transform().position();
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    const bool ballNear =
        _ball && friendplay::flatDis(me, _ball->transform().position()) < kReactDis;
    // Reaching the goal's area or a lost attempt hands over; so does the ball coming near once
    // shot, unless the attempt has already been decided.
    const bool atGoal = me.z >= door.z - kGoalDis || s->isLose();
    const bool decided = s->isWin() || s->hitSomthing();
    const bool toBall = ballNear && isMostNearBallDir() && s->shooted;
    // The goal area and a loss come first and hold even when the attempt is decided. A win or a
    // hit blocks the ball branch and falls to the plain resetAI, which passes on no velocity.
    if (atGoal || (!decided && toBall))
        handOver();
    else if (decided)
        resetAI();
}

void FriendPlayerMoveForwardAI::handOver() {
    // Set before resetAI so the next state finds a body already moving.
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setVelocity(transform().forward() * _moveSpd);
    resetAI();
}

void FriendPlayerMoveForwardAI::resetAI() {
    // He is already running, so he may react in the new state without the usual delay.
    if (FriendPlayerAI* next = friendplay::toMainState(*this)) next->reactTime = 0.0f;
}

}  // namespace brv
