#pragma once
// Marks the goal; its measures are the scene's (metres), read by nothing.

#include "engine/core/Component.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv {

class Door : public Component {
public:
    float doorW = 2.0f * KickPitch::kPostX;
    float doorH = KickPitch::kBarHeight;
};

}  // namespace brv
