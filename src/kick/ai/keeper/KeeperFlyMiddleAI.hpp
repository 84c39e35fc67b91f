#pragma once
// The keeper's middle dive: the pose "fly2" after 0.1 s of play, mirrored toward the side he dives
// to, and "fly2_end" once he has tipped past 80 degrees; his flight ends only after that
// pose has shown for 0.1 s, or when he settles on the ground before tipping so far.

#include "kick/ai/keeper/KeeperFlyAI.hpp"

namespace brv {

class KeeperFlyMiddleAI : public KeeperFlyAI {
public:
    static constexpr float kEndDegrees = 80.0f;
    static constexpr float kEndWait = 0.1f;  // game seconds

    bool isCompleteDown() override;

protected:
    void startUp() override;

private:
    float _scale = 1.0f;
    bool _isEndAniPlayed = false;
};

}  // namespace brv
