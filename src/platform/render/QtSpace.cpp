/*
 * Mirrors an engine matrix into Qt's space and splits the result into position, rotation and
 * scale.
 */
#include "platform/render/QtSpace.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace brv {
namespace {

constexpr float kTinyScale = 1e-8f;

}  // namespace

glm::mat4 toQtMatrix(const glm::mat4& w) {
    // A translation of (1, 2, 3) becomes (1, 2, -3); entry (2, 2) is negated by both loops and so
    // keeps its sign.
    glm::mat4 m = w;
    // S W S negates the entries that mix z with x or y: row 2 and column 2, except (2, 2).
    for (int c = 0; c < 4; ++c) m[c][2] = -m[c][2];
    for (int r = 0; r < 4; ++r) m[2][r] = -m[2][r];
    return m;
}

QtPose toQtPose(const glm::mat4& engineWorld) {
    glm::mat4 m = toQtMatrix(engineWorld);
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // Lengths lose the sign of a mirror: diag(-2, 1, 1) gives 2, which becomes -2 here, and
    // dividing by it leaves a proper rotation for quat_cast.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) scale.x = -scale.x;
    glm::mat3 rotation(1.0f);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(scale[i]) > kTinyScale) rotation[i] = axes[i] / scale[i];
    glm::quat q = glm::normalize(glm::quat_cast(rotation));
    QtPose pose;
    pose.position = QVector3D(m[3].x, m[3].y, m[3].z);
    pose.rotation = QQuaternion(q.w, q.x, q.y, q.z);
    pose.scale = QVector3D(scale.x, scale.y, scale.z);
    return pose;
}

}  // namespace brv
