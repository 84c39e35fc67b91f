/*
 * Ties a collider to the physics world while it is enabled, and answers which body it moves with
 * and what space it fills. Both answers work from the links and shape the world has stored, and
 * fall back to the object tree or a temporary shape when there are none.
 */
#include "engine/physics/Collider.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setCenter(glm::vec3 center) { center_ = center; }

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    markShapeDirty();  // moves between a compound and an object of its own
}

Rigidbody* Collider::attachedRigidbody() const {
    if (body_) return body_;
    // With an object of its own the stored link is final, even when null; only a collider with
    // neither link searches upward, skipping bodies that are not registered.
    if (own_) return follows_;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (Rigidbody* b : o->getComponents<Rigidbody>())
            if (b->registered_) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    btTransform pose = bullet::toBt(transform().transformPoint(center_), transform().rotation());
    std::unique_ptr<btCollisionShape> temporary;
    const btCollisionShape* shape = shape_.get();
    if (!shape) {
        temporary = makeShape(transform().lossyScale());
        shape = temporary.get();
    }
    // With no shape at all, the box shrinks to a point at the centre.
    if (!shape) return {bullet::toGlm(pose.getOrigin()), bullet::toGlm(pose.getOrigin())};
    btVector3 lo, hi;
    shape->getAabb(pose, lo, hi);
    return {bullet::toGlm(lo), bullet::toGlm(hi)};
}

void Collider::onEnable() { engine().physics().addCollider(*this); }

void Collider::onDisable() { engine().physics().removeCollider(*this); }

}  // namespace brv
