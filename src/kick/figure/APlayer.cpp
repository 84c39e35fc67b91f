/*
 * Keeps a figure's ground state from its collision events and caches the animation of the child
 * "body" and the ground layer for its subclasses. Entering and leaving ground objects moves a
 * counter, and the figure is off the ground when that falls to zero. awake() has to run first,
 * since isGround() answers no while the layer is negative.
 */
#include "kick/figure/APlayer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/visual/FigureLook.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void APlayer::setIsFriend(bool value) {
    _isFriend = value;
    if (auto* look = gameObject().getComponent<FigureLook>()) look->isFriend = value;
}

void APlayer::awake() {
    if (GameObject* b = gameObject().childByName("body")) _ani = b->getComponent<SimpleAni>();
    _groundLayer = engine().physics().layerNamed("ground");
}

Rigidbody* APlayer::body() const { return gameObject().getComponent<Rigidbody>(); }

bool APlayer::isGround(const GameObject* other) const {
    return other && _groundLayer >= 0 && other->layer() == _groundLayer;
}

void APlayer::onCollisionEnter(Collision& c) {
    if (!isGround(c.gameObject)) return;
    ++_groundTouches;
    for (const ContactPoint& p : c.contacts) {
        if (!p.otherCollider || !isGround(&p.otherCollider->gameObject())) continue;
        if (Rigidbody* rig = body()) {
            glm::vec3 v = rig->velocity();
            // Landing drops only the vertical speed, so a running figure keeps its pace.
            rig->setVelocity({v.x, 0.0f, v.z});
        }
        ground = true;
        return;
    }
}

void APlayer::onCollisionExit(Collision& c) {
    if (!isGround(c.gameObject)) return;
    // An exit without a counted entry must not take the counter below zero, where the next test
    // would miss it.
    if (_groundTouches > 0) --_groundTouches;
    if (_groundTouches == 0) ground = false;
}

}  // namespace brv
