/*
 * Launches him once in start and then lets speed drive the rest: slideUpdate watches it fall,
 * brakes him, times how long he has been nearly still and calls getUp, which restores capsule,
 * shadow and height before resetAI. Subclasses change the launch and the ending through getSpd and
 * resetAI.
 */
#include "kick/ai/defender/SlideTacleAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

float SlideTacleAI::getSpd() { return Random::range(7.0f, 8.0f) * spdRatio; }

void SlideTacleAI::start() {
    KeeperBody::moveUp(gameObject(), kLift);
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (rig) rig->setAngularVelocity({});
    KeeperBody::setCollider(gameObject(), false);
    if (rig) rig->setVelocity(DefenderBody::flat(transform().forward()) * getSpd());
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("slideTacle");
    KeeperBody::setShadow(gameObject(), false);
}

void SlideTacleAI::onUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!rig) return;
    if (!DefenderBody::shooted()) {
        // The velocity is saved on the first paused frame only; saving again would overwrite it
        // with the zero just set.
        if (!_paused) {
            vel = rig->velocity();
            rig->setVelocity(glm::vec3(0.0f));
            _paused = true;
        }
        return;
    }
    if (_paused) {
        rig->setVelocity(vel);
        _paused = false;
    }
    if (_needUpdate) slideUpdate();
}

void SlideTacleAI::slideUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    const float s = glm::length(rig->velocity());
    if (s < kSlowFrom) {
        if (_ani && _ani->currentAniName() != endAniName) _ani->playAni(endAniName);
        // Braking is per frame: from just under 3 m/s it takes about 35 frames by itself to get
        // below kStill.
        rig->setVelocity(rig->velocity() * kBrake);
    }
    if (s >= kStill) return;
    // The start time is stamped once and kept, so a brief rise above kStill postpones the get-up
    // but does not restart the count.
    if (!_still) {
        _still = true;
        _startTime = DefenderBody::now(gameObject());
    }
    if (DefenderBody::now(gameObject()) - _startTime <= kStillFor) return;
    // Cleared first, so that later frames do not start the get-up again while it plays.
    _needUpdate = false;
    getUp();
}

void SlideTacleAI::getUp() {
    KeeperBody::setCollider(gameObject(), true);
    KeeperBody::setShadow(gameObject(), true);
    glm::vec3 at = transform().position();
    // Takes back the lift from start and puts him on the ground plane.
    at.y = 0.0f;
    transform().setPosition(at);
    if (!_ani) {
        resetAI();
        return;
    }
    _ani->playAni("getup", false, [this] {
        if (!replaced()) resetAI();
    });
}

void SlideTacleAI::resetAI() { BackToDefence::to(*this, 0.0f); }

}  // namespace brv
