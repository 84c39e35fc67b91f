/*
 * Builds a Bullet capsule along the chosen axis from radius, height and scale; each setter marks
 * the shape for rebuilding.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace brv {
void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    markShapeDirty();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    markShapeDirty();
}

void CapsuleCollider::setDirection(Axis axis) {
    direction_ = axis;
    markShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 scale) const {
    int axis = static_cast<int>(direction_);
    glm::vec3 s = glm::abs(scale);
    // The ends must stay round, so the larger of the two cross scales sets the radius. With radius
    // 0.5, height 2 and scale (3, 1, 1) along y, the radius is 1.5 and the straight part max(2 -
    // 3, 0) = 0, which leaves a ball.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = std::max(std::abs(radius_) * across, kMinExtent);
    // Bullet measures only the straight part between the two ends.
    float straight = std::max(std::abs(height_) * s[axis] - 2.0f * radius, 0.0f);
    switch (direction_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace brv
