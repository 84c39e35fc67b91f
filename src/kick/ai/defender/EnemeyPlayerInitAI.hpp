#pragma once
// A defender's first state: it chooses, before the first frame, whether he waits in place,
// runs into his place as the ball comes, or watches the ball, and turns him toward the ball.

#include "kick/ai/BaseAI.hpp"

namespace brv {

struct LevelData;

class EnemeyPlayerInitAI : public BaseAI {
public:
    static constexpr float kNear = 5.5f;       // metres: always close
    static constexpr float kNearSide = 15.0f;  // metres: close on the near side in open play
    static constexpr float kWatch = 10.0f;     // metres
    static constexpr float kTurn = 30.0f;      // degrees of random turn

    // Whether a defender at `at` counts as close to the ball at `ball` on this level.
    static bool isClose(glm::vec3 at, glm::vec3 ball, const LevelData& level);

protected:
    void start() override;
};

}  // namespace brv
