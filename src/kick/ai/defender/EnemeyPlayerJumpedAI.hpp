#pragma once
// A defender landing from a jump: "land" after a real leap, else a standing pose, then
// 0.3 s of play later back in his main state.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerJumpedAI : public BaseAI {
public:
    static constexpr float kStep = 0.15f;  // seconds of play, twice

    float jumpSpd = 0.0f;  // m/s upward of the jump that ended

protected:
    void start() override;
};

}  // namespace brv
