#pragma once
// A wall player back on his feet when the user has no teammate on the pitch: the main
// defender state, and while he stands (almost) still he also turns toward the ball at his own
// rate.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"

namespace brv {

class EnemeyPlayerWallJumpedAI : public EnemeyPlayerAI {
public:
    static constexpr float kStill2 = 0.1f;     // squared m/s: slower than this he turns
    static constexpr float kRotateMin = 3.0f;  // of the way to the ball per second
    static constexpr float kRotateMax = 5.0f;
    static constexpr int kNearest = 2;         // defenders that count as near the ball
    static constexpr float kOtherNear = 6.0f;  // metres

    std::vector<Handle<GameObject>> tempArr;  // the attempt's defenders as he started
    glm::vec3 rotateOffset{0.0f};             // added to his way to the ball
    float rotateSpd = 1.0f;

    // Whether he is one of the two defenders nearest to the ball, unless the nearest one in
    // his main state is another within 6 m of it.
    bool isNearEnough() const override;

protected:
    void start() override;

private:
    Routine turnToBall();
};

}  // namespace brv
