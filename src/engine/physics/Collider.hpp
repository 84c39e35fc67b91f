#pragma once
// Base of the collision shapes an object can carry. A collider on an object with a Rigidbody, or
// below one, moves with that body (several colliders of one body form a compound); any other
// collider is static, or follows its Transform when the game moves it. Triggers and mesh
// colliders never join a compound: they follow their Transform each physics step.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "base/math/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/physics/PhysicMaterial.hpp"

class btCollisionShape;
class btRigidBody;

namespace brv {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's local space (scaled).
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    // A trigger reports overlaps (onTriggerEnter/Stay/Exit) and stops nothing.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material) { material_ = material; }

    // The body this collider moves with (this object's Rigidbody or the nearest parent's), or
    // null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as the last physics step (or query) placed it.
    Bounds bounds() const;
    // Order of first registration with the world; notices go out in this order.
    uint64_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Bullet needs some size: radii and half-widths below this (metres) are raised to it.
    static constexpr float kMinExtent = 1e-4f;
    // The Bullet shape for the current size, with the object's world scale applied.
    virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const = 0;
    // Triangle meshes cannot be part of a moving compound.
    virtual bool joinsCompound() const { return true; }
    // Subclasses call this when a size changes; the shape is rebuilt before the next step.
    void markShapeDirty() { shapeDirty_ = true; }

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class Rigidbody;

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    PhysicMaterial material_;

    // ---- kept by the world
    uint64_t serial_ = 0;
    bool registered_ = false;
    bool shapeDirty_ = true;
    glm::vec3 shapeScale_{1.0f};
    std::unique_ptr<btCollisionShape> shape_;
    // A collider that is not part of a compound has a collision object of its own.
    std::unique_ptr<btRigidBody> own_;
    Rigidbody* body_ = nullptr;     // the compound it belongs to
    Rigidbody* follows_ = nullptr;  // for an own object: the body it rides on, if any
};

}  // namespace brv
