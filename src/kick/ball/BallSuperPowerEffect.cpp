/*
 * Decides once per late update whether the trail runs and touches the particle object only when
 * that answer changes. In play the answer is worked out from the session and the ball's speed, and
 * each change is emitted as a replay event. In a replay the flag is copied instead and nothing is
 * emitted.
 */
#include "kick/ball/BallSuperPowerEffect.hpp"

#include <glm/geometric.hpp>

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

bool BallSuperPowerEffect::inReplay() {
    return GameSession::isReplay || GameSession::mode == GameMode::REPLAY;
}

void BallSuperPowerEffect::start() {
    ball = gameObject().getComponentInParent<Ball>();
    _rig = ball ? ball->gameObject().getComponent<Rigidbody>() : nullptr;
    if (GameObject* p = particle.get()) p->setActive(false);
    if (!inReplay() && !ShoesBuff::superPower) gameObject().setActive(false);
}

bool BallSuperPowerEffect::shouldShow() const {
    const GameSession* s = GameSession::instance;
    if (!s || !_rig || s->isEnd || !s->shooted || !s->superPower || s->hitSomthing()) return false;
    const glm::vec3 v = _rig->velocity();
    // Both sides are squared, which spares a square root: the speed squared must exceed 64, so
    // exactly 8 m/s shows nothing.
    return glm::dot(v, v) > kMinSpeed * kMinSpeed;
}

void BallSuperPowerEffect::lateUpdate() {
    if (inReplay()) {
        if (isSuperPowerOnInReplay != _showing) {
            _showing = isSuperPowerOnInReplay;
            if (GameObject* p = particle.get()) p->setActive(_showing);
        }
        return;
    }
    if (shouldShow() != _showing) show(!_showing);
}

void BallSuperPowerEffect::show(bool on) {
    _showing = on;
    if (GameObject* p = particle.get()) p->setActive(on);
    if (!ball) return;
    // Events are dated back from the current frame: at frame 100 a start is recorded as 98 and an
    // end as 99.
    const int frames = static_cast<int>(engine().clock().frameCount);
    ball->replayEvent.emit(
        on ? BallReplayEvent{BallReplayEvent::kSuperPowerOn, frames - 2, "", 1}
           : BallReplayEvent{BallReplayEvent::kSuperPowerOff, frames - 1, "", 1});
}

}  // namespace brv
