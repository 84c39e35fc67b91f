/*
 * Derives an object's world values from its local ones and its ancestors', recursing up through
 * parent() and marking each kept result with a bit in kept_. The world setters go the other way:
 * they bring the value into the parent's space and store it with assign(), whose moved() clears
 * the bits here and below. The static functions convert between quaternions, Euler degrees and
 * look directions.
 */
#include "engine/core/Transform.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.hpp"

namespace brv {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::moved() {
    // Repeated moves with no reads in between stop here, as the first one already cleared the
    // whole branch.
    if (kept_ == 0) return;
    kept_ = 0;
    for (size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform().moved();
}

glm::mat4 Transform::localToWorld() const {
    if (kept(kWorld)) return world_;
    // Scale acts first, then rotation, then translation; in another order the offset itself would
    // be scaled or turned.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    world_ = p ? p->localToWorld() * local : local;
    kept_ |= kWorld;
    return world_;
}

glm::mat4 Transform::rigidToWorld() const {
    return glm::translate(glm::mat4(1.0f), position()) * glm::mat4_cast(rotation());
}

glm::mat4 Transform::worldToLocal() const {
    if (kept(kInverse)) return inverse_;
    inverse_ = glm::inverse(localToWorld());
    kept_ |= kInverse;
    return inverse_;
}

glm::vec3 Transform::position() const {
    if (kept(kPosition)) return position_;
    const Transform* p = parent();
    position_ = p ? p->transformPoint(localPosition_) : localPosition_;
    kept_ |= kPosition;
    return position_;
}

void Transform::setPosition(glm::vec3 world) {
    const Transform* p = parent();
    assign(localPosition_, p ? p->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    if (kept(kRotation)) return rotation_;
    const Transform* p = parent();
    rotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    kept_ |= kRotation;
    return rotation_;
}

void Transform::setRotation(glm::quat world) {
    const Transform* p = parent();
    // Solves parent * local = world for local; normalizing keeps rounding errors from building up.
    assign(localRotation_, glm::normalize(p ? glm::inverse(p->rotation()) * world : world));
}

glm::vec3 Transform::lossyScale() const {
    if (kept(kScale)) return scale_;
    const Transform* p = parent();
    // A per-axis product that leaves rotations out, so under a turned, unevenly scaled parent it
    // only approximates the stretch in localToWorld().
    scale_ = p ? p->lossyScale() * localScale_ : localScale_;
    kept_ |= kScale;
    return scale_;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - position();
    // A target closer than about 1e-5 gives no usable direction to normalize, so the rotation
    // stays as it is.
    if (glm::dot(dir, dir) < 1e-10f) return;
    setRotation(lookRotation(dir, worldUp));
}

glm::quat Transform::fromEuler(glm::vec3 degrees) {
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::toEuler(glm::quat q) {
    // Rotation matrix of qy * qx * qz; r(row, col).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&](int row, int col) { return m[col][row]; };
    float sx = -r(1, 2);
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Near x = 90 or -90 degrees, y and z turn about the same axis and the four elements read here
    // shrink toward zero. The other branch leaves z at 0 and lets y carry the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        y = std::atan2(-r(2, 0), r(0, 0));
    }
    auto wrap = [](float rad) {
        float d = glm::degrees(rad);
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::quat Transform::lookRotation(glm::vec3 forward, glm::vec3 up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // An up parallel to f gives no right axis, so z stands in: f = (0, 1, 0) yields r = (-1, 0, 0)
    // and u = (0, 0, 1). If f lies along z too, x is used.
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the images of x, y and z
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace brv
