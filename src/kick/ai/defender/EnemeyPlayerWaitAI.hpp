#pragma once
// A defender frozen while the kick is paused; his main state takes over once play resumes,
// with its reaction delay scaled by delayMultipiler.

#include "kick/ai/friend/FriendPlayerWaitAI.hpp"

namespace brv {

class EnemeyPlayerWaitAI : public FriendPlayerWaitAI {
public:
    float delayMultipiler = 1.0f;  // on the new main state's reactTimeMultiper

protected:
    void resetAI() override;
};

}  // namespace brv
