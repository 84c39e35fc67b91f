#pragma once
// Keys of the settings store shared by the sound settings and the screens that change them.

namespace brv {

struct PreferenceKeyNames {
    static constexpr const char* musicVol = "musicVol";  // float, music volume factor 0..1
    static constexpr const char* soundVol = "soundVol";  // float, effect volume factor 0..1
    static constexpr const char* soundOn = "soundOn";    // int, 1 = sound on, else off
    static constexpr const char* FBScore = "FBScore";
};

}  // namespace brv
