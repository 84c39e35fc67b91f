/*
 * Moves a defender along a straight line into his placed position by changing his transform
 * directly. start fixes the line, sets him back along it and derives the speed from distance and
 * time; onUpdate advances him until he arrives or time runs out; finish restores physics and
 * starts the wait.
 */
#include "kick/ai/defender/EnemeyPlayerRunToPosAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void EnemeyPlayerRunToPosAI::start() {
    _startTime = DefenderBody::now(gameObject());
    if (auto level = LevelManager::instance().getDataByLevel(GameSession::level()))
        time = std::max(kMinTime, level->ballComeTime);
    const glm::vec3 ballAt =
        GameSession::instance ? GameSession::instance->realBallPos : glm::vec3(0.0f);
    const glm::vec3 toBall = DefenderBody::flat(ballAt - transform().position());
    const glm::vec3 turned =
        math::angleAxisDegrees(Random::range(-30.0f, 30.0f), {0, 1, 0}) * toBall;
    _dir = DefenderBody::unit(turned);
    // With no horizontal offset to the ball there is no direction, so he runs away from the goal,
    // toward smaller z.
    if (glm::length(_dir) == 0.0f) _dir = {0.0f, 0.0f, -1.0f};
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setIsKinematic(true);
    KeeperBody::setCollider(gameObject(), false);
    // Must be stored before he is moved back, since this is where the run ends.
    targetPos = transform().position();
    transform().translate(-_dir * Random::range(3.5f, 4.0f));
    // The division is sound because time is at least 0.9 s: 3.6 m in 0.9 s gives 4 m/s.
    vel = glm::length(targetPos - transform().position()) / time;
    DefenderBody::face(gameObject(), _dir);
    if (auto* body = gameObject().getComponent<BasePlayer>()) {
        body->run();
        body->disableAni = true;
    }
    doorDangerTriggerLayer = KickPhysics::kDoorDangerLayer;
}

void EnemeyPlayerRunToPosAI::onUpdate() {
    DefenderBody::face(gameObject(), _dir);
    const bool overdue = DefenderBody::now(gameObject()) - _startTime >= time;
    // The dot product is the distance left along the run; it reaches zero or less once he arrives
    // or overshoots, and finish then puts him exactly on the spot.
    if (overdue || glm::dot(targetPos - transform().position(), _dir) <= 0.0f) {
        finish();
        return;
    }
    transform().translate(_dir * (engine().clock().deltaTime * vel));
}

void EnemeyPlayerRunToPosAI::finish() {
    transform().setPosition(targetPos);
    KeeperBody::setCollider(gameObject(), true);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        rig->setIsKinematic(false);
        // He keeps his running speed as physics takes over, so he does not stop dead.
        rig->setVelocity(_dir * vel);
    }
    setAI<EnemeyPlayerWaitAI>()->delayMultipiler = kAfterRunMultipiler;
}

}  // namespace brv
