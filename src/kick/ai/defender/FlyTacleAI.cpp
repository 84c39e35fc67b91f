/*
 * Carries a defender through a launched flight, a landing, a stagger and the return to defence.
 * The creator has to set vel between awake and start, because start hands it to the body. The
 * update follows the pause through the freeze helper and looks for the landing only in play. From
 * there the drop pose and a short routine lead on to the hand-over.
 */
#include "kick/ai/defender/FlyTacleAI.hpp"

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void FlyTacleAI::awake() {
    BaseAI::awake();
    // Marked on creation rather than in start, so that the session knows of the flight before he
    // has left the ground.
    if (GameSession* s = DefenderBody::session()) s->flyTacled = true;
}

void FlyTacleAI::start() {
    _startTime = DefenderBody::now(gameObject());
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setVelocity(vel);
    if (_ani) _ani->playAni("flyTacle");
}

void FlyTacleAI::onUpdate() {
    // Frozen frames hold him in the air; the landing is only judged in play.
    if (!_freeze.follow(gameObject(), _ani, DefenderBody::shooted())) return;
    const auto* body = gameObject().getComponent<BasePlayer>();
    // On the first frames he may still touch the ground he leaves, so contact counts as a landing
    // only after more than 0.1 s. Clearing _isFly makes the landing happen once.
    if (!_isFly || !body || !body->ground ||
        DefenderBody::now(gameObject()) - _startTime <= kMinAir)
        return;
    _isFly = false;
    stagger();
}

void FlyTacleAI::stagger() {
    _isStagger = true;
    if (auto* rig = gameObject().getComponent<Rigidbody>();
        rig && glm::length(rig->velocity()) < kStaggerSpd)
        rig->setVelocity(DefenderBody::flat(transform().forward()) * kStaggerSpd);
    auto done = [this] {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
        startRoutine(reset());
    };
    if (_ani)
        _ani->playAni("flyTacleDrop", false, done);
    else
        done();
}

Routine FlyTacleAI::reset() {
    co_await seconds(kReset);
    if (replaced()) co_return;
    // Play may have paused meanwhile: he goes back moving, never frozen.
    _freeze.release(gameObject(), _ani);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    BackToDefence::to(*this, 1.0f);
}

}  // namespace brv
