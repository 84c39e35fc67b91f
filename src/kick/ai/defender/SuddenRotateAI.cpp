/*
 * Chains the return to the end of the spin: the animation's callback starts a short delay, which
 * gives the body its animation back and hands over. Meanwhile onUpdate turns him to the ball and
 * slows him.
 */
#include "kick/ai/defender/SuddenRotateAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void SuddenRotateAI::start() {
    auto back = [this] {
        delayTo(
            [this] {
                if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
                BackToDefence::to(*this, 0.0f);
            },
            kAfter);
    };
    if (_ani)
        _ani->playAni("suddenRotate", false, back);
    else
        back();
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
}

void SuddenRotateAI::onUpdate() {
    DefenderBody::faceBall(gameObject(), _ball.get());
    // A per-frame factor: after 50 frames about 36 percent of his velocity is left.
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setVelocity(rig->velocity() * kDamp);
}

}  // namespace brv
