/*
 * Holds a body's settings, velocities and pending pushes on behalf of the physics world, which it
 * joins on enable and leaves on disable. While a Bullet body exists, velocities are read from it;
 * otherwise the stored fields answer. Mass, gravity, kinematic and constraint setters store their
 * value first, then ask the world to refresh the Bullet body from it. Continuous forces and pose
 * moves are only recorded here for the next step, while impulses and velocity changes act at once.
 */
#include "engine/physics/Rigidbody.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace brv {

using bullet::toBt;
using bullet::toGlm;

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { engine().physics().addBody(*this); }
void Rigidbody::onDisable() { engine().physics().removeBody(*this); }

// Without a Bullet body there is nothing to refresh, so a setter then leaves just its stored field
// behind.
void Rigidbody::applyMassAndFlags() {
    if (body_) engine().physics().refreshBody(*this);
}

void Rigidbody::setMass(float kilograms) {
    mass_ = kilograms;
    applyMassAndFlags();
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    applyMassAndFlags();
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    // Keep the velocity across the switch: Bullet's mass change must not touch it.
    glm::vec3 v = velocity();
    glm::vec3 w = angularVelocity();
    isKinematic_ = on;
    applyMassAndFlags();
    setVelocity(v);
    setAngularVelocity(w);
    // A body turning dynamic continues from where the Transform put it.
    writtenPosition_ = glm::vec3(std::numeric_limits<float>::quiet_NaN());
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    applyMassAndFlags();
}

// Multiplier per world axis, 0 where locked: FreezePositionY alone gives (1, 0, 1).
glm::vec3 Rigidbody::linearFactor() const {
    using C = RigidbodyConstraints;
    return {hasFlag(constraints_, C::FreezePositionX) ? 0.0f : 1.0f,
            hasFlag(constraints_, C::FreezePositionY) ? 0.0f : 1.0f,
            hasFlag(constraints_, C::FreezePositionZ) ? 0.0f : 1.0f};
}

glm::vec3 Rigidbody::angularFactor() const {
    using C = RigidbodyConstraints;
    return {hasFlag(constraints_, C::FreezeRotationX) ? 0.0f : 1.0f,
            hasFlag(constraints_, C::FreezeRotationY) ? 0.0f : 1.0f,
            hasFlag(constraints_, C::FreezeRotationZ) ? 0.0f : 1.0f};
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? toGlm(body_->getLinearVelocity()) : velocity_;
}

// Writes both copies, so the value holds whether or not a Bullet body exists.
void Rigidbody::setVelocity(glm::vec3 v) {
    velocity_ = v;
    if (body_) body_->setLinearVelocity(toBt(v));
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? toGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    angularVelocity_ = w;
    if (body_) body_->setAngularVelocity(toBt(w));
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    // The floor keeps the impulse division finite for a zero or negative mass.
    float m = std::max(mass_, 1e-6f);
    switch (mode) {
        case ForceMode::Force:
            // Adds up, so several calls before one step act as their sum.
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 m/s; locked axes gain nothing.
            setVelocity(velocity() + force / m * linearFactor());
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force * linearFactor());
            break;
    }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse: {
            // Bullet's inverse inertia already includes mass and the current rotation. Without a
            // body, inertia_ counts as per kilogram: torque 1.6 with inertia 0.4 and mass 2 adds
            // 1.6 / 0.8 = 2 rad/s.
            glm::vec3 turn = body_ ? toGlm(body_->getInvInertiaTensorWorld() * toBt(torque))
                                   : torque / (inertia_ * std::max(mass_, 1e-6f));
            setAngularVelocity(angularVelocity() + turn * angularFactor());
            break;
        }
        case ForceMode::VelocityChange:
            setAngularVelocity(angularVelocity() + torque * angularFactor());
            break;
    }
}

// A later call before the step replaces the earlier target.
void Rigidbody::movePosition(glm::vec3 position) { movePosition_ = position; }
void Rigidbody::moveRotation(glm::quat rotation) { moveRotation_ = glm::normalize(rotation); }

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

// Applies rotation and position but no scale to the local offset.
glm::vec3 Rigidbody::worldCenterOfMass() const {
    return transform().position() + transform().rotation() * centerOfMass_;
}

}  // namespace brv
