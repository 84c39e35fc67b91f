/*
 * Blends the local rotation toward targetDir in update and ends through snap, which sets the exact
 * direction and destroys the component.
 */
#include "kick/figure/TurnBackKickHelper.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"

namespace brv {
namespace {
constexpr float kTiny = 1e-6f;
}

void TurnBackKickHelper::snap() {
    if (glm::dot(targetDir, targetDir) > kTiny)
        transform().setLocalRotation(Transform::lookRotation(targetDir));
    engine().destroy(this);
}

void TurnBackKickHelper::update() {
    if (destroying()) return;
    targetDir.y = 0.0f;
    // With no horizontal direction left, snap keeps the rotation as it is and only removes the
    // helper.
    if (glm::dot(targetDir, targetDir) <= kTiny) {
        snap();
        return;
    }
    glm::quat now = transform().localRotation();
    glm::quat goal = Transform::lookRotation(targetDir);
    if (glm::dot(now, goal) < 0.0f) goal = -goal;  // blend the short way round
    glm::quat blended = glm::normalize(now * (1.0f - kBlend) + goal * kBlend);
    // Rebuilding the rotation from the flattened forward vector drops any tilt the blend brought
    // in.
    glm::vec3 f = blended * glm::vec3(0, 0, 1);
    f.y = 0.0f;
    if (glm::dot(f, f) > kTiny) transform().setLocalRotation(Transform::lookRotation(f));
    glm::vec3 forward = transform().localRotation() * glm::vec3(0, 0, 1);
    float angle = math::angleDegrees(targetDir, forward);
    if (angle < kCloseDegrees || glm::dot(forward, forward) <= kTiny) {
        snap();
        return;
    }
    // frame is compared before it grows, so the calls see 0, 1 and so on, and the twelfth sees 11
    // and snaps.
    if (frame++ > kMaxFrames) snap();
}

}  // namespace brv
