/*
 * Drives the field player's animation from his velocity unless a pose has claimed it. lateUpdate()
 * calls run(), stand() or jump(), and _running keeps run() from restarting its loop every frame;
 * stand(), alert(), jump() and getup() clear it so that the next run plays anew. The poses set
 * disableAni, which makes lateUpdate() step aside. awake() gathers the trigger objects, start()
 * the rigidbody and the standing pose.
 */
#include "kick/figure/BasePlayer.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/BallTrigger.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void BasePlayer::setIsFriend(bool value) {
    APlayer::setIsFriend(value);
    int layer = engine().physics().layerNamed(value ? "friend" : "enemey");
    // A negative index means there is no such layer, and the figure stays on the one it has.
    if (layer >= 0) gameObject().setLayer(layer);
}

void BasePlayer::awake() {
    APlayer::awake();
    _myTrans = &transform();
    _triggersObj = gameObject().childByName("triggers");
    if (_triggersObj) triggers = _triggersObj->getComponentsInChildren<BallTrigger>(true);
}

void BasePlayer::start() {
    _playerRig = body();
    if (_playerRig) _playerRig->setConstraints(RigidbodyConstraints::FreezeRotation);
    // The upper bound is left out, so this draws 1 to 4.
    standDex = Random::range(1, 5);
}

void BasePlayer::toogleBallTriggers(bool value) {
    if (_triggersObj) _triggersObj->setActive(value);
}

void BasePlayer::lateUpdate() {
    if (disableAni) {
        // Forgetting the run here makes run() play its loop again once the animation is handed
        // back, as a pose has replaced it meanwhile.
        _running = false;
        return;
    }
    glm::vec3 v = _playerRig ? _playerRig->velocity() : glm::vec3(0.0f);
    // In the air at 1 m/s upward or less neither branch acts, so a falling figure keeps the
    // animation it had.
    if (ground) {
        if (glm::length(v) > kRunSpeed)
            run();
        else
            stand();
    } else if (v.y > kJumpSpeed) {
        jump();
    }
}

void BasePlayer::run() {
    if (_running) return;
    _running = true;
    if (!_playingRunninAni && _ani) _ani->playAni("run", true);
    stopRoutine(checkRunAniEndCor);
    checkRunAniEndCor = startRoutine(clearRunRestart());
}

Routine BasePlayer::clearRunRestart() {
    co_await seconds(kRunRestart);
    _playingRunninAni = false;
    checkRunAniEndCor = 0;
}

// Shares _running with run(), so lateUpdate() leaves the "goal" loop alone while the figure stays
// fast. A figure already running keeps its present animation.
void BasePlayer::goalRun() {
    if (_running) return;
    _running = true;
    if (_ani) _ani->playAni("goal", true);
}

void BasePlayer::stand() {
    if (keepAlert) {
        alert();
        return;
    }
    _running = false;
    if (_ani) _ani->playAni("stand" + std::to_string(standDex));
}

void BasePlayer::alert() {
    _running = false;
    if (_ani) _ani->playAni("alert");
}

void BasePlayer::getup() {
    _running = false;
    if (_ani) _ani->playAni("getup");
}

void BasePlayer::jump() {
    _running = false;
    if (_ani) _ani->playAni("jump");
}

void BasePlayer::stopBall(TouchPoint point, glm::quat rotation) {
    if (!_ani) return;
    // Set only after the check for an animation, so a figure without one stays under lateUpdate().
    disableAni = true;
    switch (point) {
        case TouchPoint::TOP:
            transform().setRotation(rotation);
            _ani->playAni("stopBall_top");
            break;
        case TouchPoint::HIGH:
            transform().setRotation(rotation);
            _ani->playAni("stopBall_tall");
            break;
        case TouchPoint::MIDDLE:
            _ani->playAni("stopBall_middle");
            break;
        case TouchPoint::LOW:
            _ani->playAni("stopBall_low");
            break;
    }
}

void BasePlayer::pose(const char* name, bool loop, bool keepRotation) {
    // keepRotation leaves canRotate as it was and does not switch it on. Nothing in this class
    // sets canRotate or disableAni back; that is left to the calling state.
    if (!keepRotation) canRotate = false;
    disableAni = true;
    if (_ani) _ani->playAni(name, loop);
}

void BasePlayer::sad() { pose("sad", false, false); }
void BasePlayer::slide() { pose("kneeSlide", false, false); }
void BasePlayer::walk() { pose("walk", true, true); }
void BasePlayer::happy() { pose("happy", true, false); }
void BasePlayer::selfGoal() { pose("selfgoal", false, false); }
void BasePlayer::noGoal() { pose("nogoal", false, false); }

void BasePlayer::disapoint() {
    // A pose under way is not replaced, and since this method sets the flag itself, a repeated
    // call does nothing until it is cleared.
    if (disableAni) return;
    canRotate = false;
    if (Random::value() >= 0.25f) {
        int n = Random::range(1, 7);
        // The user's side draws a second number that replaces the first, so a drawn 6 never
        // reaches it.
        if (isFriend()) n = Random::range(1, 5);
        if (_ani) _ani->playAni("disapoint" + std::to_string(n));
    } else {
        stand();
    }
    disableAni = true;
}

}  // namespace brv
