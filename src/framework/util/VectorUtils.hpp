#pragma once
// Helpers on 2D and 3D vectors; angles in degrees.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brv {

class VectorUtils {
public:
    static glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.y}; }
    static glm::vec3 ToVector3(glm::vec2 v) { return {v.x, v.y, 0.0f}; }
    // Exact equality of x and of y, NaN equal to NaN.
    static bool EqualsByVector2(glm::vec2 v, glm::vec2 other);
    static bool EqualsByVector2(glm::vec3 v, glm::vec2 other) {
        return EqualsByVector2(ToVector2(v), other);
    }
    // The projection on onNormal; num receives (v . n) / |n|^2 (or |n|^2 when n is too short
    // to project on, and the result is zero).
    static glm::vec2 Project2(glm::vec2 vector, glm::vec2 onNormal, float& num);
    static float TwoPointsAngle(glm::vec2 p1, glm::vec2 p2);
    // The point at the distance along the angle, each coordinate rounded to a whole number
    // (halves to even).
    static glm::vec2 PointByAngleAndDistance(glm::vec2 pos, float angle, float distance);
};

}  // namespace brv
