#pragma once
// The keeper's low dive along the ground: "fly5" for a ball crossing near him (under 2 m to the
// side, and the penalty dive), "fly3" for one farther out, mirrored toward the side he dives to.

#include "kick/ai/keeper/KeeperFlyAI.hpp"

namespace brv {

class KeeperFlyLowAI : public KeeperFlyAI {
public:
    static constexpr float kNearSide = 2.0f;  // metres
    float ballToMeAxiesDis = 0.0f;            // sideways distance to the ball's crossing

protected:
    void startUp() override;
};

}  // namespace brv
