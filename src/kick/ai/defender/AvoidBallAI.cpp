/*
 * Holds a defender in a duck and then returns him to his main state. The coroutine sets the pose
 * and freezes the body one frame after the start, while onUpdate() watches the clock and undoes
 * the freeze.
 */
#include "kick/ai/defender/AvoidBallAI.hpp"

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void AvoidBallAI::start() {
    _startTime = DefenderBody::now(gameObject());
    startRoutine(duck());
}

Routine AvoidBallAI::duck() {
    co_await nextFrame();
    duration = Random::range(0.5f, 0.8f);
    // Not undone in this state: EnemeyPlayerAI clears the flag in its own start().
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("avoidBall");
    KeeperBody::setCollider(gameObject(), false);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        rig->setIsKinematic(true);
        rig->setVelocity({});
        rig->setAngularVelocity({});
    }
}

void AvoidBallAI::onUpdate() {
    // A duck whose time runs out while the kick is paused lasts until play resumes.
    if (DefenderBody::now(gameObject()) - _startTime < duration || !DefenderBody::shooted()) return;
    KeeperBody::setCollider(gameObject(), true);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setIsKinematic(false);
    BackToDefence::to(*this, 1.0f);
}

}  // namespace brv
