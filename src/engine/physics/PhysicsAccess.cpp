/*
 * Reads the tag and user pointer on a Bullet object to find the body or collider behind it, and
 * from that decides which pairs may meet. Layers are judged in two places: pairWanted compares
 * them when both objects are lone colliders, and collidersMeet does it for compound children,
 * since the parts of one body can sit on different layers.
 */
#include "engine/physics/PhysicsAccess.hpp"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {

ObjectSide PhysicsAccess::sideOf(const btCollisionObject* object) {
    ObjectSide side;
    if (!object) return side;
    if (object->getUserIndex() == kBody) {
        side.body = static_cast<Rigidbody*>(object->getUserPointer());
        side.dynamic = side.body && !side.body->isKinematic_;
    } else if (object->getUserIndex() == kOwnCollider) {
        side.single = static_cast<Collider*>(object->getUserPointer());
        side.body = side.single ? side.single->follows_ : nullptr;
        side.trigger = side.single && side.single->isTrigger_;
    }
    return side;
}

Collider* PhysicsAccess::colliderAt(const btCollisionObject* object, int childIndex) {
    ObjectSide side = sideOf(object);
    if (side.single) return side.single;
    if (!side.body) return nullptr;
    const auto& members = side.body->members_;
    // Child indices match members_ because rebuildCompound adds the children in that order. An
    // index of -1 gives null.
    if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return nullptr;
    return members[childIndex];
}

Collider* PhysicsAccess::colliderOf(const btCollisionShape* shape,
                                    const btCollisionObject* object) {
    // For a mesh Bullet tests a temporary triangle with no user pointer, so the object's own
    // collider answers instead.
    if (shape && shape->getUserPointer()) return static_cast<Collider*>(shape->getUserPointer());
    return sideOf(object).single;
}

bool PhysicsAccess::registered(const Collider& collider) { return collider.registered_; }

const std::vector<Collider*>& PhysicsAccess::membersOf(const Rigidbody& body) {
    return body.members_;
}

glm::vec3 PhysicsAccess::velocityOf(const Collider& collider) {
    if (Rigidbody* body = collider.body_) {
        // The solver has already changed a dynamic body's velocity by the time contacts are read,
        // so the value saved by prepareBodies is used. For kinematic objects Bullet derives the
        // velocity from their movement.
        if (!body->isKinematic_) return body->stepVelocity_;
        return body->body_ ? bullet::toGlm(body->body_->getLinearVelocity()) : glm::vec3(0.0f);
    }
    if (collider.own_) return bullet::toGlm(collider.own_->getLinearVelocity());
    return glm::vec3(0.0f);
}

bool PhysicsAccess::pairWanted(const PhysicsWorld& world, const btCollisionObject* a,
                               const btCollisionObject* b) {
    ObjectSide sa = sideOf(a);
    ObjectSide sb = sideOf(b);
    if (sa.body && sa.body == sb.body) return false;  // two parts of one body
    if (sa.single && sb.single &&
        !world.layersCollide(sa.single->gameObject().layer(), sb.single->gameObject().layer()))
        return false;
    // Two triggers without a body, or a trigger and a static collider, ignore each other; a
    // kinematic body is enough to set one off.
    if (sa.trigger || sb.trigger) return sa.body || sb.body;
    return sa.dynamic || sb.dynamic;
}

bool PhysicsAccess::collidersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ca = a ? static_cast<Collider*>(a->getUserPointer()) : nullptr;
    auto* cb = b ? static_cast<Collider*>(b->getUserPointer()) : nullptr;
    // The ball of an overlap query carries no collider, so it meets each child here and the
    // query's own filter judges the layers.
    if (!ca || !cb) return true;
    return ca->engine().physics().layersCollide(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace brv
