#pragma once
// One recorded frame: the ball, the keeper (absent when the scene had none), every teammate and
// every defender in the kick scene's order, and how long the rendered frame lasted.
// Every frame of one replay holds the same numbers of poses.

#include <optional>
#include <vector>

#include "replay/record/ReplayObjectVO.hpp"

namespace brv {

struct FrameData {
    static constexpr int kMaxInterval = 100;  // milliseconds; a longer hitch is stored as this

    std::optional<ReplayObjectVO> ball;
    std::optional<ReplayObjectVO> keeper;
    std::vector<ReplayObjectVO> friends;
    std::vector<ReplayObjectVO> enemeys;
    int interval = 0;  // milliseconds, truncated, at most kMaxInterval
};

}  // namespace brv
