#pragma once
// An infinite plane: points p with dot(normal, p) + distance == 0.

#include <optional>

#include "base/math/Ray.hpp"

namespace brv {

class Plane {
public:
    // Through point, facing along normal (made unit; a zero normal gives a plane facing up).
    Plane(glm::vec3 normal, glm::vec3 point);

    glm::vec3 normal() const { return normal_; }
    float distance() const { return distance_; }
    // Signed distance of p from the plane, positive on the side the normal faces.
    float signedDistance(glm::vec3 p) const;
    // Distance along the ray to the plane, negative when the plane lies behind its origin;
    // empty when the ray runs parallel to the plane.
    std::optional<float> intersect(const Ray& ray) const;

private:
    glm::vec3 normal_{0.0f, 1.0f, 0.0f};
    float distance_ = 0.0f;
};

}  // namespace brv
