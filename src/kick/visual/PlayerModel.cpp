/*
 * Turns a collision with an object tagged "ball" into a DummyHit sent to the dummy's own game
 * object; a ball without a rigidbody gives zero push.
 */
#include "kick/visual/PlayerModel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {

void PlayerModel::onCollisionEnter(Collision& c) {
    if (!c.gameObject || c.gameObject->tag() != "ball") return;
    glm::vec3 velocity = c.rigidbody ? c.rigidbody->velocity() : glm::vec3(0.0f);
    gameObject().sendMessage("onHit",
                             DummyHit{c.gameObject->transform().position(), velocity * 3.0f});
}

}  // namespace brv
