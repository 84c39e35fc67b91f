#pragma once
// A defender clearing the ball he touched: he kicks it away from the goal and the attempt is
// lost.
// TODO: the choice of direction away from the user's teammates and the rare miss; until then
// the ball goes the way from him to it, turned away from the goal.

#include "kick/ai/BaseAI.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class KickBallOutAI : public BaseAI {
public:
    static constexpr float kSpeed = 14.0f;  // m/s along the ground
    static constexpr float kLift = 5.0f;    // m/s upward

    TouchPoint touchPoint = TouchPoint::LOW;

protected:
    void start() override;
};

}  // namespace brv
