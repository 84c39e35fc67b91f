#pragma once
// What the ball offers the replay recorder: one event of the attempt, in the recording's terms
// (the recorder keeps it only while it records).

#include <string>

namespace brv {

struct BallReplayEvent {
    static constexpr int kSound = 3;          // play the named sound manager clip
    static constexpr int kSuperPowerOn = 7;   // the super-power trail starts
    static constexpr int kSuperPowerOff = 8;  // and stops

    int type = kSound;
    int frame = 0;      // the recording's frame number
    std::string sound;  // a clip field of the sound manager, for kSound
    float soundVol = 1.0f;
};

}  // namespace brv
