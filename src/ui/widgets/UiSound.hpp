#pragma once
// The effect sounds the shared widgets play, by clip name, through the game's sound manager.

#include <string_view>

namespace brv {

class UiSound {
public:
    static void play(std::string_view clip, float delay = 0.0f, float volume = 1.0f,
                     float pitch = 1.0f);
    // The button click, the most common of them.
    static void click() { play("btnClickSound"); }
};

}  // namespace brv
