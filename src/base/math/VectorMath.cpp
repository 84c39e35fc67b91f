/*
 * Computes unit vectors, angles and turns, with one template behind the 2D and 3D forms. Inputs
 * without a usable direction are caught before the division.
 */
#include "base/math/VectorMath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace brv::math {
namespace {
// Below this product of squared lengths the angle is taken as 0.
constexpr float kAngleEpsilonSq = 1e-15f;

template <class V>
V normalizedOrZeroImpl(V v) {
    float length = glm::length(v);
    if (!(length > kNormalizeEpsilon)) return V(0.0f);  // also catches not-a-number
    return v / length;
}

template <class V>
float angleImpl(V a, V b) {
    float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Negated so that not-a-number also gives 0.
    if (!(denominator >= kAngleEpsilonSq)) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives not-a-number.
    float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

glm::vec3 normalizedOrZero(glm::vec3 v) { return normalizedOrZeroImpl(v); }
glm::vec2 normalizedOrZero(glm::vec2 v) { return normalizedOrZeroImpl(v); }

float angleDegrees(glm::vec3 a, glm::vec3 b) { return angleImpl(a, b); }
float angleDegrees(glm::vec2 a, glm::vec2 b) { return angleImpl(a, b); }

float signedAngleDegrees(glm::vec3 a, glm::vec3 b, glm::vec3 axis) {
    float angle = angleDegrees(a, b);
    // Only the sign of the product matters, so axis need not be a unit vector.
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -angle : angle;
}

glm::quat angleAxisDegrees(float degrees, glm::vec3 axis) {
    glm::vec3 unit = normalizedOrZero(axis);
    // Without an axis there is no turn: this is the identity, w first.
    if (unit == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(degrees), unit);
}

}  // namespace brv::math
