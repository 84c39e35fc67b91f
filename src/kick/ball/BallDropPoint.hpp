#pragma once
// One predicted point of the ball's path, and the kinds the predictor keeps.

#include <glm/vec3.hpp>

namespace brv {

struct BallDropPoint {
    float reachTime = 0.0f;    // seconds from now
    glm::vec3 pos{0.0f};       // where the ball's centre is then
    glm::vec3 reachVel{0.0f};  // the velocity right after a bounce there
};

enum class BallDropPointType {
    FIRST = 0,        // the first landing
    SECOND = 1,       // the landing after the first bounce
    FIRST_HIGH = 2,   // head height on the way down
    BOUNCE_HEAD = 3,  // rising through 0.55 below head height after the first bounce
};

}  // namespace brv
