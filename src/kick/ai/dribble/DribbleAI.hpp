#pragma once
// A teammate who took the ball and carries it toward the goal in runs along his path instead
// of shooting. mustShot and blockShoot decide, when the ball arrives, whether he may dribble.
// TODO: the dribbling behaviour and its two questions; until they exist a receiver always
// shoots, and the defenders read only the progress fields.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribbleAI : public BaseAI {
public:
    float dribbleProgress = 0.0f;  // 0..1 within the current run
    int dribbleNum = 0;            // runs started
    // TODO: set by the kicker who runs onto an incoming ball and may carry it one run along
    // his facing before his shot.
    int maxDribbleNum = 2;
    bool fromRunToShootAI = false;

    // He has to shoot at once (no room, or too near the goal).
    static bool mustShot(const GameObject& /*figure*/) { return true; }
    // A defender stands between him and the goal.
    static bool blockShoot(const GameObject& /*figure*/) { return false; }
    // TODO: a run along dir would end near the goal or the keeper, or off the picture.
    static bool isCloseToDoorOrKeeper(const GameObject& /*figure*/, glm::vec3 /*dir*/) {
        return true;
    }
};

}  // namespace brv
