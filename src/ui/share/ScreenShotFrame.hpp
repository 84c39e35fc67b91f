#pragma once
// The viewfinder laid over a replay while its screenshot is taken ("ui/replay/ScreenShotFrame"):
// corner marks and the game's name, which end up in the picture. Looks only.

#include "engine/core/GameObject.hpp"

namespace brv {

class ScreenShotFrame {
public:
    static constexpr const char* kTemplate = "ui/replay/ScreenShotFrame";
    // The overlay's root object, or null when the template is missing (logged).
    static GameObject* create();
};

}  // namespace brv
