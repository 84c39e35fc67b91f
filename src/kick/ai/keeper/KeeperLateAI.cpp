/*
 * Waits until the keeper is grounded, then poses him once and lets a timed routine return him to
 * the main state.
 */
#include "kick/ai/keeper/KeeperLateAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperLateAI::start() {
    if (auto* body = gameObject().getComponent<BaseKeeper>()) body->disableAni = true;
}

void KeeperLateAI::onUpdate() {
    auto* body = gameObject().getComponent<BaseKeeper>();
    if (_aniShown || !body || !body->ground) return;
    _aniShown = true;
    // Keeps a tenth of the spin, so that he hardly tumbles on under the pose.
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setAngularVelocity(rig->angularVelocity() * 0.1f);
    SimpleAni* ani = _ani;
    // The callback holds the animation and not this state, so it does not depend on the state
    // still being there.
    if (ani) ani->playAni("late", false, [ani] { ani->playAni("end"); });
    const GameObject* ball = _ball.get();
    const float ballX = ball ? ball->transform().position().x : 0.0f;
    KeeperBody::mirror(gameObject(), "late",
                       transform().position().x - ballX > 0.0f ? 1.0f : -1.0f);
    startRoutine(onEnd());
}

Routine KeeperLateAI::onEnd() {
    co_await seconds(kShowSeconds);
    setAI<KeeperAI>();
}

}  // namespace brv
