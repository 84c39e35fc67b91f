/*
 * Merges one surface value of two touching colliders by the higher-ranking of their modes, so
 * swapping the sides changes nothing.
 */
#include "engine/physics/PhysicMaterial.hpp"

#include <algorithm>

namespace brv {

float PhysicMaterial::combine(float x, MaterialCombine a, float y, MaterialCombine b) {
    // Average 0.6 against Maximum 1.0 gives 1.0.
    switch (std::max(a, b)) {
        case MaterialCombine::Minimum:
            return std::min(x, y);
        case MaterialCombine::Multiply:
            return x * y;
        case MaterialCombine::Maximum:
            return std::max(x, y);
        case MaterialCombine::Average:
            break;
    }
    return (x + y) * 0.5f;
}

}  // namespace brv
