#pragma once
// Which of the five kick cameras shows an attempt, and where the forward one stands across the
// pitch. The numbers are those the level table writes.

#include <cstdint>

namespace brv {

enum class CamType : int32_t {
    FORWARD = 0,  // behind the ball, looking at the goal
    LEFT_CORNOR = 1,
    RIGHT_CORNOR = 2,
    LEFT_SIDE = 3,  // turned 20 degrees, from the left of the goal's axis
    RIGHT_SIDE = 4,
};

enum class ForwardCamType : int32_t { MIDDLE = 0, LEFT = 1, RIGHT = 2, RANDOM = 3 };

}  // namespace brv
