#pragma once
// The keeper after a goal he could do nothing about: once he has settled (a quarter of a
// second on, nearly still) he stands upright and shows one of his disappointed poses, the
// hands-on-head "disappoint5" now and then when he faces his own net.

#include <glm/vec3.hpp>

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperSadAI : public BaseAI {
public:
    static constexpr float kSettle = 0.25f;       // seconds before the pose
    static constexpr float kAngularDrag = 10.0f;  // per second, so that a tumble dies out
    static constexpr float kFacesGoal = 95.0f;    // degrees off (0, 0, 1)
    static constexpr float kLookAtNetChance = 0.25f;

    // Turns him at once to look away from target (on the ground only).
    void towardPos(glm::vec3 target);

protected:
    void start() override;

private:
    Routine waitToSettle();
    void sad();

    float _startTime = 0.0f;
};

}  // namespace brv
