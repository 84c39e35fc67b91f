#pragma once
// A short celebration on the spot (outside career kicks every figure of the user's side cheers
// so): once he has come to rest, a second of "celebrate", then he stands; about a third of the
// time he then walks off.

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"

namespace brv {

class SmallCelebrateAI : public BaseAI {
public:
    static constexpr float kRest2 = 0.5f;      // squared m/s
    static constexpr float kCheerTime = 1.0f;  // seconds
    static constexpr float kStandTime = 0.3f;  // seconds
    static constexpr float kWalkOffChance = 0.35f;

protected:
    void start() override;

private:
    Routine celebrate();

    RestLatch _isReady{kRest2};
};

}  // namespace brv
