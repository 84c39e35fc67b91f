#pragma once
// What a collision notice tells a component, seen from its own side ("this" collider) of the
// contact. Pointers are valid for the duration of the notice; keep a Handle to hold on.

#include <glm/vec3.hpp>
#include <vector>

namespace brv {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    glm::vec3 point{0.0f};    // on the other collider's surface, world space
    glm::vec3 normal{0.0f};   // unit, pointing from the other collider toward this one
    float separation = 0.0f;  // metres; negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null for a static one
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* thisCollider = nullptr;
    // Empty in an exit notice.
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, from before the step that made the contact
    // (metres per second), so an impact reports the speed it hit with, not the rebound.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace brv
