/*
 * Compares, projects and places 2D points, with angles in degrees from the positive x axis towards
 * positive y.
 */
#include "framework/util/VectorUtils.hpp"

#include <cmath>
#include <limits>

#include "base/math/Rounding.hpp"

namespace brv {
namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// NaN does not equal itself, so a plain comparison would call two NaN components different.
bool sameOrBothNan(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

bool VectorUtils::EqualsByVector2(glm::vec2 v, glm::vec2 other) {
    return sameOrBothNan(v.x, other.x) && sameOrBothNan(v.y, other.y);
}

glm::vec2 VectorUtils::Project2(glm::vec2 vector, glm::vec2 onNormal, float& num) {
    num = onNormal.x * onNormal.x + onNormal.y * onNormal.y;
    // Of the squared lengths only 0 is below the smallest positive float; this guards the division
    // and leaves num at 0.
    if (num < std::numeric_limits<float>::denorm_min()) return {0.0f, 0.0f};
    // (3, 4) on (2, 0) gives 6 / 4 = 1.5, and so the point (3, 0).
    num = (vector.x * onNormal.x + vector.y * onNormal.y) / num;
    return onNormal * num;
}

float VectorUtils::TwoPointsAngle(glm::vec2 p1, glm::vec2 p2) {
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * kRadToDeg;
}

glm::vec2 VectorUtils::PointByAngleAndDistance(glm::vec2 pos, float angle, float distance) {
    double radians = angle * kDegToRad;
    double x = std::cos(radians) * distance + pos.x;
    double y = std::sin(radians) * distance + pos.y;
    // From (10, 10), angle 90 and distance 5 give (10, 15); rounding drops the cosine's tiny
    // remainder.
    return {static_cast<float>(roundHalfEven(x)), static_cast<float>(roundHalfEven(y))};
}

}  // namespace brv
