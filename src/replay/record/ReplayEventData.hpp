#pragma once
// One timed event of a replay, fired when playback shows its frame. Most events carry the index
// of the frame recorded just before the moment they happened; one added while nothing is
// recorded carries a negative frame and so never fires.

#include <optional>
#include <string>

namespace brv {

struct ReplayEventData {
    // The kinds of event.
    static constexpr int kWin = 1;
    static constexpr int kLose = 2;
    static constexpr int kSound = 3;  // a ball contact: plays `sound` at `soundVol`
    static constexpr int kGetBall = 4;
    static constexpr int kKick = 5;
    static constexpr int kBullEyeHit = 6;
    static constexpr int kSuperPowerOn = 7;
    static constexpr int kSuperPowerOff = 8;

    int frame = 0;
    std::optional<std::string> sound;  // a clip name of the sound manager, for kSound only
    float soundVol = 1.0f;             // 0..1
    int type = 0;

    ReplayEventData() = default;
    ReplayEventData(int type, int frame, std::optional<std::string> sound = std::nullopt,
                    float soundVol = 1.0f)
        : frame(frame), sound(std::move(sound)), soundVol(soundVol), type(type) {}
};

}  // namespace brv
