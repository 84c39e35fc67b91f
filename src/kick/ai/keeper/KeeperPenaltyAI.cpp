/*
 * Sets the keeper up in front of his goal and idles until the session reports the shot. In that
 * frame one random draw splits the outcome between the main state with its reaction multiplier at
 * zero and a low dive. The dive's velocity and spin are given here, before the flight state takes
 * over.
 */
#include "kick/ai/keeper/KeeperPenaltyAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/ai/keeper/KeeperFlyLowAI.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void KeeperPenaltyAI::awake() {
    BaseAI::awake();
    maxJumpSpd = 6.0f;
    if (const GameObject* door = _door.get()) {
        const glm::vec3 d = door->transform().position();
        transform().setPosition({d.x, transform().position().y, d.z - kOffLine});
    }
    KeeperBody::hold(gameObject().getComponent<Rigidbody>(), KeeperHold::Standing);
}

void KeeperPenaltyAI::start() {
    const GameObject* ball = _ball.get();
    if (!ball) return;
    const glm::vec3 to = ball->transform().position() - transform().position();
    if (glm::length(to) > 1e-5f) transform().setRotation(Transform::lookRotation(to));
}

void KeeperPenaltyAI::onUpdate() {
    if (!GameSession::instance || !GameSession::instance->shooted) return;
    const float r1 = Random::range(0.45f, 0.65f);
    const float r2 = Random::range(0.0f, 1.0f);
    const float r3 = Random::range(0.0f, 1.0f);
    if (r3 <= 0.5f) {
        setAI<KeeperAI>()->reactMultipiler = 0.0f;
        return;
    }
    auto* rig = gameObject().getComponent<Rigidbody>();
    KeeperBody::hold(rig, KeeperHold::Diving);
    const float side = r2 > 0.5f ? 1.0f : -1.0f;
    const float up = Random::range(1.0f, 2.0f);
    // With maxJumpSpd at 6 the sideways speed comes out between 0.45 * 9 = 4.05 and 0.65 * 9 =
    // 5.85 m/s.
    if (rig) rig->setVelocity({r1 * maxJumpSpd * 1.5f * side, up, 0.0f});
    const float roll = Random::range(3.5f, 5.0f);
    // The roll has the opposite sign to the side, which tips his head the way he flies: a dive
    // toward +x turns about -z.
    if (rig) rig->setAngularVelocity({0.0f, 0.0f, -side * roll});
    setAI<KeeperFlyLowAI>();
}

}  // namespace brv
