#pragma once
// How the automatic kick player aims: the direction and power of the drag and the contact point
// of the tap, drawn from the engine's seeded generator.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "debug/autoplay/KickPlayCase.hpp"

namespace brv {

struct KickShotChoice {
    glm::vec3 dir{0.0f, 0.0f, 1.0f};  // horizontal unit direction of the kick
    float power = 0.0f;               // 0..1 of a full drag
    glm::vec2 contact{0.0f};          // on the enlarged ball, each axis -1..1, up positive
};

class KickShotPolicy {
public:
    // Aimed shots go for a point this far inside the post on the side away from the keeper.
    static constexpr float kInsidePost = 0.9f;  // metres
    // Aimed power grows with the distance to the goal, within these shares of a full drag.
    static constexpr float kMinAimedPower = 0.5f;
    static constexpr float kMaxAimedPower = 0.85f;

    // A shot from `from`; the keeper's position (or none when there is no keeper).
    static KickShotChoice choose(KickAimPolicy policy, glm::vec3 from, const glm::vec3* keeper);

private:
    static KickShotChoice aimed(glm::vec3 from, const glm::vec3* keeper);
    static KickShotChoice random();
};

}  // namespace brv
