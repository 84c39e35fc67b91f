#pragma once
// The keeper of a penalty: he stands on his line facing the ball, and at the shot either dives
// to a side chosen at random (about half of the shots) or becomes his main state without any
// reaction delay.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperPenaltyAI : public BaseAI {
public:
    static constexpr float kOffLine = 1.5f;  // metres in front of the goal line
    float maxJumpSpd = 6.0f;                 // m/s

    void awake() override;

protected:
    void start() override;
    void onUpdate() override;
};

}  // namespace brv
