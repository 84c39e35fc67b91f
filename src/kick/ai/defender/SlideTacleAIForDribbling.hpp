#pragma once
// The dribbling challenge's slide at the user's player: slower (5 to 6 m/s, 6 to 7 once the
// attempt is lost) and, once up again, the defender rests.

#include "kick/ai/defender/SlideTacleAI.hpp"

namespace brv {

class SlideTacleAIForDribbling : public SlideTacleAI {
public:
    float getSpd() override;

protected:
    void resetAI() override;
};

}  // namespace brv
