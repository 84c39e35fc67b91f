#pragma once
// A teammate who took the ball and carries it on instead of shooting. mustShot and blockShoot
// decide, when the ball arrives, whether he may dribble at all.
// TODO: the dribble itself and its two questions; until they exist a receiver always shoots.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribbleAI : public BaseAI {
public:
    // He has to shoot at once (no room, or too near the goal).
    static bool mustShot(const GameObject& /*figure*/) { return true; }
    // A defender stands between him and the goal.
    static bool blockShoot(const GameObject& /*figure*/) { return false; }
};

}  // namespace brv
