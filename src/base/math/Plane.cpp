#include "base/math/Plane.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"

namespace brv {
namespace {
// Rays closer to parallel than this (cosine with the plane's normal) never meet it.
constexpr float kParallelEpsilon = 1e-6f;
}  // namespace

Plane::Plane(glm::vec3 normal, glm::vec3 point) {
    normal_ = math::normalizedOrZero(normal);
    if (normal_ == glm::vec3(0.0f)) normal_ = {0.0f, 1.0f, 0.0f};
    distance_ = -glm::dot(normal_, point);
}

float Plane::signedDistance(glm::vec3 p) const { return glm::dot(normal_, p) + distance_; }

std::optional<float> Plane::intersect(const Ray& ray) const {
    float along = glm::dot(ray.direction, normal_);
    if (std::abs(along) < kParallelEpsilon) return std::nullopt;
    return -signedDistance(ray.origin) / along;
}

}  // namespace brv
