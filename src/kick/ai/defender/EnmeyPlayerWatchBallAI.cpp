/*
 * Keeps a waiting defender turned toward the ball, or toward the first teammate in the session's
 * list once the kick is in play. When the wait ends, resetAI only frees his body and starts a
 * short random delay; join then calls the inherited hand-over, which applies the multiplier set in
 * start. The facing routine goes on during that delay.
 */
#include "kick/ai/defender/EnmeyPlayerWatchBallAI.hpp"

#include "base/random/Randomor.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void EnmeyPlayerWatchBallAI::start() {
    delayMultipiler = kWatchMultipiler;
    GameObject* ball = _ball.get();
    auto* body = gameObject().getComponent<BasePlayer>();
    if (ball && body && transform().position().z > ball->transform().position().z) body->alert();
    faceTarget();
    startRoutine(watch());
}

Routine EnmeyPlayerWatchBallAI::watch() {
    while (!replaced()) {
        faceTarget();
        co_await nextFrame();
    }
}

void EnmeyPlayerWatchBallAI::faceTarget() {
    // He is not turned while his feet are 0.1 m or more above the ground.
    if (transform().position().y >= 0.1f) return;
    const GameSession* s = DefenderBody::session();
    const GameObject* target = _ball.get();
    if (s && s->shooted && !s->teamMates.empty() && s->teamMates.front().get())
        target = s->teamMates.front().get();
    if (target)
        DefenderBody::face(gameObject(), target->transform().position() - transform().position());
}

void EnmeyPlayerWatchBallAI::resetAI() {
    // The hand-over comes later, so a repeated call in the meantime must not start a second delay.
    if (joining_) return;
    joining_ = true;
    canUpdate = false;
    auto* body = gameObject().getComponent<BasePlayer>();
    // The body has to stop being kinematic before play, or forces and collisions would not move
    // him.
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setIsKinematic(false);
    if (body) {
        body->disableAni = true;
        body->alert();
    }
    Randomor draw(Randomor::randomSeed());
    startRoutine(join(draw.Range(0.2f, 0.4f)));
}

Routine EnmeyPlayerWatchBallAI::join(float wait) {
    co_await seconds(wait);
    // Another state may have taken over during the delay, and it must not be replaced by the main
    // one.
    if (replaced()) co_return;
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    EnemeyPlayerWaitAI::resetAI();
}

}  // namespace brv
