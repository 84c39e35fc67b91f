#pragma once
// A figure whose part in the attempt is over: the body's own run and stand animations take
// over, and on the ground it slows to a stop (a tenth of its speed lost each frame).

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PlayerRestAI : public BaseAI {
public:
    static constexpr float kDamping = 0.9f;  // per frame on the horizontal velocity

    float _startTime = 0.0f;  // game time of start-up

protected:
    void start() override;
    void onUpdate() override;
};

}  // namespace brv
