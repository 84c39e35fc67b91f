#pragma once
// How the scene set-up turns a placed figure: toward the ball, seen from above, and the same
// with a further turn of up to 50 degrees either way, drawn from a sequence seeded by the
// ball's place, so every figure of a scene turned that way gets the same extra turn.

#include <glm/vec3.hpp>

namespace brv {

class GameObject;

struct FigureTurn {
    // The horizontal unit vector from one point to another; zero when they are 0.00001 apart
    // or less.
    static glm::vec3 flatDirection(glm::vec3 from, glm::vec3 to);
    static void faceBall(GameObject& figure, glm::vec3 ball);
    static void faceBallRandomly(GameObject& figure, glm::vec3 ball);
};

}  // namespace brv
