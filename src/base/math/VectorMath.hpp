#pragma once
// Vector helpers with the guards game logic relies on: directions of vectors too short to have
// one come out as zero, and angles involving them as 0, instead of not-a-number.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brv::math {

// Lengths up to this have no direction (metres, or whatever unit the vector carries).
inline constexpr float kNormalizeEpsilon = 1e-5f;

// The unit vector along v, or zero when |v| is at most kNormalizeEpsilon.
glm::vec3 normalizedOrZero(glm::vec3 v);
glm::vec2 normalizedOrZero(glm::vec2 v);

// The ground part of v: v with its height (y) set to 0.
inline glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Unsigned angle between a and b in degrees (0..180); 0 when either is (nearly) zero.
float angleDegrees(glm::vec3 a, glm::vec3 b);
float angleDegrees(glm::vec2 a, glm::vec2 b);
// The same angle, positive when the turn from a to b is a positive turn about axis (a positive
// turn about y takes +z toward +x), negative otherwise.
float signedAngleDegrees(glm::vec3 a, glm::vec3 b, glm::vec3 axis);

// The turn about axis by degrees, with a positive turn following the engine's convention.
glm::quat angleAxisDegrees(float degrees, glm::vec3 axis);

}  // namespace brv::math
