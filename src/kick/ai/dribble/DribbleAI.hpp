#pragma once
// A teammate who took the ball and carries it toward the goal in runs along his path instead
// of shooting. mustShot and blockShoot decide, when the ball arrives, whether he may dribble.
// TODO: the dribbling behaviour and its two questions; until they exist a receiver always
// shoots, and the defenders read only the progress fields.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribbleAI : public BaseAI {
public:
    float dribbleProgress = 0.0f;  // 0..1 within the current run
    int dribbleNum = 0;            // runs started

    // He has to shoot at once (no room, or too near the goal).
    static bool mustShot(const GameObject& /*figure*/) { return true; }
    // A defender stands between him and the goal.
    static bool blockShoot(const GameObject& /*figure*/) { return false; }
};

}  // namespace brv
