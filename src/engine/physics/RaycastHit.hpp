#pragma once
// Results and options of the physics queries (ray casts, sphere sweeps, overlaps).

#include <cstdint>
#include <glm/vec3.hpp>

namespace brv {

class Collider;
class Rigidbody;

// One bit per layer (bit n for layer n).
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1) << layer : 0;
}

// Whether a query meets trigger volumes: as the world's default says, never, or always.
enum class TriggerQuery { UseDefault, Ignore, Collide };

struct RaycastHit {
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // unit, the surface's outward normal at point
    float distance = 0.0f;   // metres along the ray or sweep from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, or null
};

}  // namespace brv
