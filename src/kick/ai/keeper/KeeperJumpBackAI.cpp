/*
 * Carries the backward leap as a physics body. startUp turns the keeper, picks the mirrored pose,
 * frees the body and launches it with startVel, and a delayed tipOver adds the spin. onFixedUpdate
 * renews the launch velocity only until kTakeOff has passed, and from then on physics has the body
 * to itself. flyUpdate brings in the end pose once he has tilted far enough, and isCompleteDown
 * sets a time limit on the flight.
 */
#include "kick/ai/keeper/KeeperJumpBackAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperJumpBackAI::startUp() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    const GameObject* ball = _ball.get();
    const auto* ballRig = ball ? ball->getComponent<Rigidbody>() : nullptr;
    glm::vec3 v = ballRig ? ballRig->velocity() : glm::vec3(0.0f);
    v.y = 0.0f;
    // Always toward the field: against a ball flying at the goal, along one flying away.
    if (glm::dot(v, glm::vec3(0, 0, -1)) > 0.0f) v = -v;
    // A missing ball, one at rest or one dropping straight down leaves a zero vector, which gives
    // no direction to look along; this default makes him look along (0, 0, -1).
    if (glm::length(v) <= 0.0f) v = {0, 0, 1};
    if (rig) rig->setAngularVelocity(glm::vec3(0.0f));
    transform().setRotation(Transform::lookRotation(-v));
    orgRoration = transform().rotation();
    KeeperBody::moveUp(gameObject());
    if (_ani) _ani->playAni(aniName);
    if (ball && ballRig)
        KeeperBody::mirror(gameObject(), aniName,
                           KeeperBody::crossingSide(transform(), ball->transform().position(),
                                                    ballRig->velocity()));
    init();
    KeeperBody::hold(_rig, KeeperHold::Free);
    if (_rig) {
        _rig->setAngularVelocity(glm::vec3(0.0f));
        _rig->setVelocity(glm::vec3(0.0f));
    }
    KeeperBody::setCollider(gameObject(), false);
    if (_rig) _rig->setVelocity(startVel);
    delayTo([this] { tipOver(); }, kTipDelay);
}

void KeeperJumpBackAI::tipOver() {
    if (!_rig) return;
    const glm::vec3 axis = glm::normalize(transform().rotation() * glm::vec3(1, 0, 0));
    // The axis is his own right side, so the spin is a pitch whichever way he faces, at about 95
    // to 115 degrees a second.
    _rig->setAngularVelocity(axis * -Random::range(1.65f, 2.0f));
}

void KeeperJumpBackAI::onFixedUpdate() {
    if (!_takingOff || !_rig || !started()) return;
    if (now() - _startTime > kTakeOff) {
        _takingOff = false;
        return;
    }
    _rig->setVelocity(startVel);
}

void KeeperJumpBackAI::flyUpdate() {
    KeeperFlyAI::flyUpdate();
    // The base update may already have handed over to another state, whose pose must not be
    // overwritten.
    if (replaced()) return;
    if (now() - _startTime > 0.1f && KeeperBody::tilt(transform()) > kEndDegrees && _ani)
        _ani->playAni("jumpBack_end");
}

bool KeeperJumpBackAI::isCompleteDown() {
    return now() - _startTime > kMaxFlight || KeeperFlyAI::isCompleteDown();
}

void KeeperJumpBackAI::onDestroy() {
    // Undoes the switch-off made in startUp, however the state comes to its end.
    KeeperBody::setCollider(gameObject(), true);
    KeeperFlyAI::onDestroy();
}

}  // namespace brv
