/*
 * Takes his body out of play for kPain seconds: start launches flinch, which schedules reset
 * before it freezes him, and reset gives back the capsule and the physics before handing over to
 * BackToDefence.
 */
#include "kick/ai/defender/PainAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void PainAI::start() { startRoutine(flinch()); }

Routine PainAI::flinch() {
    co_await nextFrame();
    startRoutine(reset());
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("pain");
    KeeperBody::setCollider(gameObject(), false);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        rig->setIsKinematic(true);
        rig->setVelocity({});
    }
}

Routine PainAI::reset() {
    co_await seconds(kPain);
    // If another state took over during the wait, the capsule and the body are left as that state
    // has them.
    if (replaced()) co_return;
    KeeperBody::setCollider(gameObject(), true);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setIsKinematic(false);
    BackToDefence::to(*this, 1.0f);
}

}  // namespace brv
