#pragma once
// How the automatic kick player aims: the direction and power of the drag and the contact point
// of the tap, where a teammate is sent to run before a pass, drawn from the engine's seeded
// generator.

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
    // A shot from a set piece with a wall in front: aimed, lifted over it and dipping under the
    // bar.
    static KickShotChoice overWall(KickAimPolicy policy, glm::vec3 from, const glm::vec3* keeper);
    // A ball played to a teammate who will be at `to`: along the ground, or in the air for a
    // header when `cross` (corners and side-line balls). Random is the random shot.
    static KickShotChoice pass(KickAimPolicy policy, glm::vec3 from, glm::vec3 to, bool cross);
    // Where a teammate standing at `mate` is sent to run: aimed, a few metres on toward the
    // goal and the middle; random, anywhere within `reach` metres of him.
    static glm::vec3 runTarget(KickAimPolicy policy, glm::vec3 mate, float reach);

private:
    static KickShotChoice aimed(glm::vec3 from, const glm::vec3* keeper);
    static KickShotChoice random();
};

}  // namespace brv
