#pragma once
// The pointer that the kick drag reads as a given ground point: solved through the drag's own
// reading of pointers, measured around a guess and refined, since a pointer is all a player has.

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "kick/input/DragBallDirtection.hpp"

namespace brv::test {

// step: points between the pointers the drag's map is read at.
inline glm::vec2 pointerOnGround(const DragBallDirtection& drag, glm::vec3 target, glm::vec2 guess,
                                 float step = 50.0f, int rounds = 4) {
    const auto ground = [&](glm::vec2 at) {
        const glm::vec3 p = drag.groundPoint(at);
        return glm::vec2(p.x, p.z);
    };
    const glm::vec2 want{target.x, target.z};
    for (int i = 0; i < rounds; ++i) {
        const glm::vec2 at = ground(guess);
        const glm::mat2 perPoint((ground(guess + glm::vec2(step, 0.0f)) - at) / step,
                                 (ground(guess + glm::vec2(0.0f, step)) - at) / step);
        guess += glm::inverse(perPoint) * (want - at);
    }
    return guess;
}

}  // namespace brv::test
