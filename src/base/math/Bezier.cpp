/*
 * Evaluates the curve as a cubic polynomial with coefficients kept between calls. GetPointAtTime()
 * first has CheckConstant() compare the points with the copies from the last computation, and
 * SetConstant() rebuilds the coefficients when one has moved.
 */
#include "base/math/Bezier.hpp"

#include <glm/geometric.hpp>

namespace brv {
namespace {

// Points closer than this (squared distance) count as unchanged.
constexpr float kSameSquared = 9.9999994e-11f;

bool moved(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    // Negated so that a not-a-number distance counts as moved.
    return !(glm::dot(d, d) < kSameSquared);
}

}  // namespace

Bezier::Bezier(glm::vec3 v0, glm::vec3 v1, glm::vec3 v2, glm::vec3 v3)
    : p0(v0), p1(v1), p2(v2), p3(v3) {}

glm::vec3 Bezier::GetPointAtTime(float t) {
    CheckConstant();
    float t2 = t * t;
    float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
            Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void Bezier::CheckConstant() {
    // A new curve needs no first-time flag: the copies and coefficients start at zero, which is
    // already right for four zero points.
    if (!moved(p0, b0) && !moved(p1, b1) && !moved(p2, b2) && !moved(p3, b3)) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

void Bezier::SetConstant() {
    glm::vec3 start = p0;
    glm::vec3 handle1 = p0 + p1;
    glm::vec3 handle2 = p3 + p2;
    glm::vec3 end = p3;
    glm::vec3 c = 3.0f * (handle1 - start);
    glm::vec3 b = 3.0f * (handle2 - handle1) - c;
    glm::vec3 a = end - start - c - b;
    Ax = a.x, Ay = a.y, Az = a.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Cx = c.x, Cy = c.y, Cz = c.z;
}

}  // namespace brv
