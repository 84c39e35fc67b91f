#pragma once
// A teammate dribbling toward the goal in runs along his path.
// TODO: the dribbling behaviour; for now only what the defenders read of it.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribbleAI : public BaseAI {
public:
    float dribbleProgress = 0.0f;  // 0..1 within the current run
    int dribbleNum = 0;            // runs started
};

}  // namespace brv
