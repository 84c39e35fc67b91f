/*
 * Runs a fixed chain: the save pose, a hold, the getup pose, then the main state. The animation's
 * end callbacks move it along, and where there is no animation the next step is called directly so
 * that the chain cannot stall. Gravity, capsule and shadow are switched off together at the start
 * and on again just before the main state takes over.
 */
#include "kick/ai/keeper/KeeperSaveLowAI.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperSaveLowAI::start() {
    if (auto* body = gameObject().getComponent<BaseKeeper>()) body->disableAni = true;
    const GameObject* ball = _ball.get();
    const auto* ballRig = ball ? ball->getComponent<Rigidbody>() : nullptr;
    glm::quat facing = KeeperBody::fieldFacing();
    if (ball && ballRig) {
        const glm::vec3 b = ball->transform().position();
        KeeperBody::mirror(gameObject(), "save_low",
                           KeeperBody::crossingSide(transform(), b, ballRig->velocity()));
        glm::vec3 to = b - transform().position();
        to.y = 0.0f;
        // A ball straight above or below him has no horizontal direction, and he then keeps the
        // plain field facing.
        if (glm::length(to) > 1e-5f)
            facing = glm::slerp(Transform::lookRotation(to), KeeperBody::fieldFacing(), 0.5f);
    }
    if (_ani) {
        // The pose may finish after this state has gone, so the callback goes through a handle and
        // does nothing if the state is dead or replaced.
        Handle<KeeperSaveLowAI> self(this);
        _ani->playAni("save_low", false, [self] {
            if (KeeperSaveLowAI* s = self.get(); s && !s->replaced()) s->onAniPlayed();
        });
    } else {
        onAniPlayed();
    }
    transform().setRotation(facing);
    setBodyOn(false);
}

void KeeperSaveLowAI::onFixedUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!rig) return;
    rig->setAngularVelocity(glm::vec3(0.0f));
    // The factor compounds with each physics step: after ten steps about a fifth of the speed is
    // left. It brakes vertical motion as well.
    rig->setVelocity(rig->velocity() * kBrake);
}

void KeeperSaveLowAI::onAniPlayed() {
    delayTo([this] { getUp(); }, kHoldSeconds);
}

void KeeperSaveLowAI::getUp() {
    if (!_ani) {
        resetAI();
        return;
    }
    Handle<KeeperSaveLowAI> self(this);
    _ani->playAni("getup", false, [self] {
        if (KeeperSaveLowAI* s = self.get(); s && !s->replaced()) s->resetAI();
    });
}

void KeeperSaveLowAI::resetAI() {
    setBodyOn(true);
    setAI<KeeperAI>();
}

void KeeperSaveLowAI::setBodyOn(bool on) {
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setUseGravity(on);
    KeeperBody::setCollider(gameObject(), on);
    KeeperBody::setShadow(gameObject(), on);
}

}  // namespace brv
