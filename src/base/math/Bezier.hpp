#pragma once
// A cubic Bezier curve from p0 to p3 with handles given relative to their ends (p1 from p0,
// p2 from p3); draws the aiming line of a kick. The points may change between evaluations:
// the coefficients are recomputed when any point moved since the last computation.

#include <glm/vec3.hpp>

namespace brv {

class Bezier {
public:
    Bezier(glm::vec3 v0, glm::vec3 v1, glm::vec3 v2, glm::vec3 v3);

    // The curve at t (0 gives p0, 1 gives p3), per coordinate A·t³ + B·t² + C·t + p0.
    glm::vec3 GetPointAtTime(float t);

    glm::vec3 p0, p1, p2, p3;  // start, start handle offset, end handle offset, end
    glm::vec3 b0{0.0f}, b1{0.0f}, b2{0.0f}, b3{0.0f};  // the points of the last computation
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;

private:
    void CheckConstant();
    void SetConstant();
};

}  // namespace brv
