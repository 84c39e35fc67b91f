#pragma once
// The keeper's high dive: the pose "fly4" at once, mirrored toward the side he dives
// to, and "fly4_end" once he has tipped past 60 degrees; his flight ends only after that
// pose has shown for 0.2 s, or when he settles on the ground before tipping so far.

#include "kick/ai/keeper/KeeperFlyAI.hpp"

namespace brv {

class KeeperFlyHighAI : public KeeperFlyAI {
public:
    static constexpr float kEndDegrees = 60.0f;
    static constexpr float kEndWait = 0.2f;  // game seconds

    bool isCompleteDown() override;

protected:
    void startUp() override;

private:
    float _scale = 1.0f;
    bool _isEndAniPlayed = false;
};

}  // namespace brv
