#pragma once
// A defender spinning round toward a dribbler who has got past or beside him; he keeps facing
// the ball while his run dies down, then returns with no reaction delay.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class SuddenRotateAI : public BaseAI {
public:
    static constexpr float kDamp = 0.98f;  // of his velocity, per frame
    static constexpr float kAfter = 0.1f;  // seconds of play after the spin

protected:
    void start() override;
    void onUpdate() override;
};

}  // namespace brv
