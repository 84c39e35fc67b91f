#pragma once
// TODO: placeholder until the sound manager lands on main; the merge takes that file instead.
// It declares only the call the shared widgets make, and plays nothing.

#include <string_view>

namespace brv {

class SoundManager {
  public:
    // Plays the named effect clip after delay seconds, at volScale of the effect volume.
    static void playSound(std::string_view /*clip*/, float /*delay*/ = 0.0f,
                          float /*volScale*/ = 1.0f, float /*pitch*/ = 1.0f) {}
};

}  // namespace brv
