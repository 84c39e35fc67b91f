#pragma once
// The user's kicker waiting for a ball that comes to him (a cross or a pass): he stands 0.5 m
// behind the ball's spot on the line from the goal, turns toward the coming ball, and when the
// level's ballComeTime is up takes it standing, with the body zone its height meets (below a
// quarter of his height the foot, below half the chest, else the head's pose), into his shot.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DirectShootAI : public BaseAI {
public:
    static constexpr float kBehindBall = 0.5f;  // metres
    static constexpr float kTurnRate = 10.0f;   // share of the turn a second
    static constexpr float kLowBelow = 0.25f;   // ball height over his height
    static constexpr float kMiddleBelow = 0.5f;
    static constexpr float kGreetDelay = 0.03f;  // game seconds to the sound and flash

    float _startTime = 0.0f;    // game seconds at start-up
    float ballComeTime = 0.0f;  // the level's
    glm::vec3 playerDir{0.0f};  // horizontal, from him to where the coming ball set off
    bool _shooting = false;     // he has taken the ball

protected:
    void start() override;
    void onUpdate() override;

private:
    void takeBall();
};

}  // namespace brv
