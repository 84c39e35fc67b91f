#pragma once
// A defender flinching after the ball hit him at head height: for 2 s of game time he holds
// his face, still and without his capsule, then returns.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PainAI : public BaseAI {
public:
    static constexpr float kPain = 2.0f;  // game seconds

protected:
    void start() override;

private:
    Routine flinch();
    Routine reset();
};

}  // namespace brv
