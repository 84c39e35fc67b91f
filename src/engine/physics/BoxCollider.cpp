/*
 * Builds a Bullet box from the local size and the scale passed in.
 */
#include "engine/physics/BoxCollider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <glm/common.hpp>

#include "engine/physics/BulletConvert.hpp"

namespace brv {
void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    markShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 scale) const {
    // Bullet takes half-widths: size 3 at scale -2 gives 3, the sign of a mirrored scale being
    // dropped.
    glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kMinExtent));
    return std::make_unique<btBoxShape>(bullet::toBt(half));
}

}  // namespace brv
