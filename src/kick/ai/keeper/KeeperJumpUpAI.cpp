/*
 * Handles a jump whose upward speed the body already has when the state starts, and ends it either
 * at a landing or at a first touch above LOW, which hands over to the catch.
 */
#include "kick/ai/keeper/KeeperJumpUpAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperJumpUpAI::startUp() {
    const auto* rig = gameObject().getComponent<Rigidbody>();
    const bool fast = rig && rig->velocity().y >= kFastTakeOff;
    if (_ani) _ani->playAni(fast ? "fly2" : "jumpUp");
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBall(t, p); });
    init();
}

void KeeperJumpUpAI::flyUpdate() {
    const auto* body = gameObject().getComponent<BaseKeeper>();
    // A ground contact left over from the take-off would otherwise end the jump at once.
    if (now() - _startTime > kMinAir && body && body->ground) setAI<KeeperAI>();
}

void KeeperJumpUpAI::onHitBall(BallTrigger&, TouchPoint touchPoint) {
    if (_hitBall) return;
    // Even a LOW touch uses up the one chance, so a later touch at TOP makes no catch.
    _hitBall = true;
    if (touchPoint == TouchPoint::LOW) return;
    if (_ani) _ani->playAni("fly1");
    setAI<KeeperHoldBallAI>()->holdPoint = touchPoint;
}

}  // namespace brv
