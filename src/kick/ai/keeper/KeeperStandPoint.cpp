/*
 * Computes a ground position from its arguments alone and keeps no state between calls.
 */
#include "kick/ai/keeper/KeeperStandPoint.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kick/scene/KickPitch.hpp"

namespace brv {

namespace {
constexpr float kInFrontOfLine = 0.5f;
constexpr float kTiny = 1e-15f;
}  // namespace

// Example with ratio 1: ball (10, 0, -10), goal at the origin, keeper 2 m from it. The angle is 45
// degrees, the push 1.95, and the result about (3.36, 0, -1.41).
glm::vec3 KeeperStandPoint::get(glm::vec3 ball, glm::vec3 door, glm::vec3 keeper, float ratio) {
    glm::vec3 u(door.x - ball.x, 0.0f, door.z - ball.z);
    const float len = glm::length(u);
    u = len > 0.0f ? u / len : glm::vec3(0.0f);
    const float angle = len > kTiny ? glm::degrees(std::acos(std::clamp(u.z, -1.0f, 1.0f))) : 0.0f;
    const float r = glm::distance(keeper, glm::vec3(door.x, 0.0f, door.z));
    const float z = std::min(door.z - u.z * r, door.z - kInFrontOfLine);
    float push = angle / 90.0f * ratio * KickPitch::kPostX;
    if (ball.x < door.x) push = -push;
    return {door.x - u.x * r + push, 0.0f, z};
}

}  // namespace brv
