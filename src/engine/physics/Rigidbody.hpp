#pragma once
// A body moved by the physics world. Its colliders are the ones on its object and on child
// objects without a Rigidbody of their own. A dynamic body writes its pose to the Transform after
// every step; a kinematic body follows its Transform (or movePosition) and pushes others.
// Bodies never fall asleep, so a resting ball answers the next kick at once.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace brv {

class Collider;
class PhysicsWorld;

// Per-axis locks, in world axes.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (unsigned(set) & unsigned(flag)) == unsigned(flag);
}

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kilograms);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // A kinematic body is moved by the game, not by forces. Switching back to dynamic keeps the
    // velocity last written, so a body can be thrown on the step it is released.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);

    // Metres per second and radians per second, world space.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 w);
    // Radians per second; faster spins are cut down to this after each step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }
    // Share of the speed lost per second: v *= max(0, 1 - drag * dt) each step.
    float drag() const { return drag_; }
    void setDrag(float perSecond) { drag_ = perSecond; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond) { angularDrag_ = perSecond; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);

    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body at the next step (a kinematic body sweeps there and pushes what it meets).
    void movePosition(glm::vec3 position);
    void moveRotation(glm::quat rotation);

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Centre of mass in world space (the middle of the colliders, weighted by their volume).
    glm::vec3 worldCenterOfMass() const;
    // Order of first registration with the world.
    uint64_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class Collider;

    glm::vec3 linearFactor() const;
    glm::vec3 angularFactor() const;
    void applyMassAndFlags();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float maxAngularVelocity_ = 7.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Velocities of a body not yet in the world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    // Forces gathered for the next step.
    glm::vec3 force_{0.0f};
    glm::vec3 acceleration_{0.0f};
    glm::vec3 torque_{0.0f};
    glm::vec3 angularAcceleration_{0.0f};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;

    // ---- kept by the world
    uint64_t serial_ = 0;
    bool registered_ = false;
    bool membersDirty_ = true;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> empty_;
    std::vector<Collider*> members_;  // by serial; index = child index of the compound
    glm::vec3 centerOfMass_{0.0f};    // in the object's local frame, unscaled
    glm::vec3 inertia_{1.0f};
    float ccdRadius_ = 0.0f;           // metres; 0 for no continuous detection
    glm::vec3 writtenPosition_{0.0f};  // the Transform pose the last step wrote
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 stepVelocity_{0.0f};  // velocity when the current step began
    glm::vec3 stepStart_{0.0f};     // centre of mass when the current step began
};

}  // namespace brv
