#pragma once
// Conversions between the engine's GLM values and Bullet's. Both use the same axes and the same
// sense of rotation, so these only repackage numbers.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace brv::bullet {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) {
    return glm::quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}
inline btTransform toBt(glm::vec3 position, glm::quat rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
// Exact comparison: a pose only counts as moved when a bit of it changed.
inline bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// A hit normal Bullet gave in the object's frame or, when inWorld, already in world space.
inline btVector3 worldNormal(const btCollisionObject& object, const btVector3& normal,
                             bool inWorld) {
    return inWorld ? normal : object.getWorldTransform().getBasis() * normal;
}

}  // namespace brv::bullet
