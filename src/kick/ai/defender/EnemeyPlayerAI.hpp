#pragma once
// The main state of a computer defender: he waits for the ball, chases and tackles it. Its
// strength comes from InitEnemeyPlayerAbility when it starts.
// TODO: the defender's behaviour; for now only the values his strength sets.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerAI : public BaseAI {
public:
    float reactTime = 0.75f;              // seconds before he reacts to a shot
    float taclePassReactDis = 8.0f;       // metres from the ball within which he chases it
    float maxSpd = 4.0f;                  // m/s
    float slideTackeRatio = 0.5f;         // chance that he may slide-tackle
    float collideBallNoReactTime = 0.8f;  // seconds he ignores a fast ball after it hit the frame
};

}  // namespace brv
