/*
 * Steers the figure straight at the moving scorer every update, until he is within kJoinDis and
 * starts cheering. _canMove then ends the steering for good. A missing body, rigidbody or scorer
 * only skips the frame.
 */
#include "kick/ai/friend/RunToTeammateAI.hpp"

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

void RunToTeammateAI::start() {
    // Adds to the constraints already set, so the figure cannot tip over while turns about the
    // vertical stay as they were.
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setConstraints(rig->constraints() | RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationZ);
}

void RunToTeammateAI::onUpdate() {
    if (!_canMove) return;
    auto* body = gameObject().getComponent<BasePlayer>();
    auto* rig = gameObject().getComponent<Rigidbody>();
    const GameSession* s = GameSession::instance;
    const GameObject* scorer = s ? s->HoldingBallTeamMate().get() : nullptr;
    if (!body || !rig || !scorer) return;
    body->run();
    const glm::vec3 to = scorer->transform().position() - transform().position();
    float spd = kRunSpeed;
    if (glm::length(to) < kJoinDis) {
        _canMove = false;
        body->happy();
        rig->setIsKinematic(true);
        spd = glm::length(rig->velocity()) / 5.0f;
    }
    const glm::vec3 dir = friendplay::flat(to);
    // With no flat offset there is no direction, and normalizing a zero vector would give NaN.
    if (glm::length(dir) <= 0.0f) return;
    transform().setRotation(Transform::lookRotation(dir));
    rig->setVelocity(glm::normalize(dir) * spd);
}

}  // namespace brv
