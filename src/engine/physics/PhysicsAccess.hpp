#pragma once
// How the physics code finds its way from Bullet's objects back to the engine's components,
// and which pairs of objects it lets meet. Internal to the physics folder.

#include <glm/vec3.hpp>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace brv {

class Collider;
class Rigidbody;
class PhysicsWorld;

// What a Bullet collision object stands for.
struct ObjectSide {
    Rigidbody* body = nullptr;   // the compound's body, or the body a lone collider rides on
    Collider* single = nullptr;  // set for a collider with an object of its own
    bool trigger = false;
    bool dynamic = false;  // moved by the solver
};

struct PhysicsAccess {
    // Tags in btCollisionObject::getUserIndex.
    static constexpr int kOwnCollider = 1;
    static constexpr int kBody = 2;

    static ObjectSide sideOf(const btCollisionObject* object);
    // The collider behind a contact or a hit: the compound child at childIndex, or the object's
    // own collider.
    static Collider* colliderAt(const btCollisionObject* object, int childIndex);
    // The same from the shape Bullet was testing, which for a compound is the child's shape.
    static Collider* colliderOf(const btCollisionShape* shape, const btCollisionObject* object);
    static bool registered(const Collider& collider);
    static const std::vector<Collider*>& membersOf(const Rigidbody& body);
    // Velocity of the collider's surface from before the last step (metres per second).
    static glm::vec3 velocityOf(const Collider& collider);
    // Whether two objects are tested against each other at all: not two parts of one body, at
    // least one of them moved by the solver (or a trigger with a body in the pair), and their
    // layers meeting.
    static bool pairWanted(const PhysicsWorld& world, const btCollisionObject* a,
                           const btCollisionObject* b);
    // The same for two colliders of which one or both are compound children.
    static bool collidersMeet(const btCollisionShape* a, const btCollisionShape* b);
};

}  // namespace brv
