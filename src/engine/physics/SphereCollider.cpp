/*
 * Builds a Bullet sphere from a radius and the object's scale; changing the radius marks the shape
 * dirty.
 */
#include "engine/physics/SphereCollider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace brv {
void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    markShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 scale) const {
    // Absolute values let mirrored scales work: radius 0.5 at scale (1, -3, 2) gives 1.5.
    float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * largest, kMinExtent));
}

}  // namespace brv
