#pragma once
// A defender ducking away from the ball (the avoid-ball shoe effect): for 0.5 to 0.8 s he
// crouches out of its way, held still without his capsule, then returns once play runs.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class AvoidBallAI : public BaseAI {
public:
    float duration = 1.0f;  // seconds he ducks; drawn as he starts

protected:
    void start() override;
    void onUpdate() override;

private:
    Routine duck();
    float _startTime = 0.0f;
};

}  // namespace brv
