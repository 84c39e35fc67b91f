#pragma once
// A teammate who starts the situation running forward: placed one second of running back
// from his spot, he runs toward the goal at a slight random angle while the ball is played,
// and holds still while the kick is paused. He hands over to the main state (or the pass
// receiver) once he is within 8 m of the goal line, the attempt is decided, the ball hit
// something, or he is the nearest of his side to a ball within 7 m.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class FriendPlayerMoveForwardAI : public BaseAI {
public:
    static constexpr float kSpeedShare = 0.8f;  // of the body's maxSpd
    static constexpr float kGoalDis = 8.0f;     // m short of the goal line
    static constexpr float kReactDis = 7.0f;    // m from the ball
    static constexpr float kMinAngle = 5.0f;    // degrees off the line to the goal
    static constexpr float kMaxAngle = 25.0f;

    glm::vec3 posRatio{0.0f};  // where the level places him, as a ratio
    float _moveSpd = 5.0f;     // m/s
    glm::vec3 _moveDir{0.0f, 0.0f, 1.0f};

    void resetAI();
    // Toward the goal, turned 5..25 degrees toward the middle of the view.
    glm::vec3 getMoveDir() const;
    bool isMostNearBallDir() const;
    static float getReactDis() { return kReactDis; }

protected:
    void start() override;
    void onLateUpdate() override;

private:
    // Runs at his speed along his facing, then hands over.
    void handOver();
    // The ball is in play, or the user is still choosing it: he runs.
    bool running() const;
};

}  // namespace brv
