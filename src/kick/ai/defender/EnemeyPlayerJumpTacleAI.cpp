/*
 * Sends a defender straight up in a blocking pose, then waits for the ground and passes him to the
 * landing state.
 */
#include "kick/ai/defender/EnemeyPlayerJumpTacleAI.hpp"

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpedAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

float EnemeyPlayerJumpTacleAI::getJumpSpd() { return Random::range(3.0f, 5.0f); }

void EnemeyPlayerJumpTacleAI::start() {
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("tacleBallMiddle");
    // Replaces his whole velocity, so any run-up speed is lost.
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setVelocity({0.0f, getJumpSpd(), 0.0f});
    _time = DefenderBody::now(gameObject());
}

void EnemeyPlayerJumpTacleAI::onUpdate() {
    // Frozen frames hold him in the air; the landing is only judged in play.
    if (!_freeze.follow(gameObject(), _ani, DefenderBody::shooted())) return;
    const auto* body = gameObject().getComponent<BasePlayer>();
    // Right after take-off the ground flag may still be set, hence the minimum air time. A jumpSpd
    // of 0 makes the landing state skip its "land" pose.
    if (DefenderBody::now(gameObject()) - _time > kMinAir && body && body->ground)
        setAI<EnemeyPlayerJumpedAI>()->jumpSpd = 0.0f;
}

}  // namespace brv
