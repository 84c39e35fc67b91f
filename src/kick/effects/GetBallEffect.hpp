#pragma once
// The flash round the ball when a figure takes it.
// TODO: the effect itself; until it comes, nothing is shown and create answers null.

#include <glm/vec3.hpp>

namespace brv {

class GameObject;

class GetBallEffect {
public:
    static constexpr const char* kTemplate = "prefabs/GetBallEffect";

    // The effect at a point, scaled; the caller destroys it when it has played.
    static GameObject* create(glm::vec3 /*at*/, float /*scale*/ = 1.0f) { return nullptr; }
};

}  // namespace brv
