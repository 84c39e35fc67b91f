#pragma once
// Where the keeper stands for a ball: on the line from the goal's centre toward the ball, at the
// keeper's present distance from the goal, pushed toward the ball's side by up to a post's
// distance (ratio 1: the whole 3.9 m for a ball level with the goal line, none for a ball
// straight in front of it), and at least 0.5 m in front of the goal line.

#include <glm/vec3.hpp>

namespace brv {

struct KeeperStandPoint {
    static glm::vec3 get(glm::vec3 ball, glm::vec3 door, glm::vec3 keeper, float ratio);
};

}  // namespace brv
