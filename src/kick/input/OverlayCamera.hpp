#pragma once
// The contact overlay's orthographic frame, laid over the whole screen: its centre is the
// screen's centre, orthographicSize is half its height in local units, and its width follows
// the screen's shape. It turns pointer positions (layout points, y up) into local units and
// back, which is all the enlarged ball and its pictures need of a camera.

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "kick/scene/KickInputTuning.hpp"

namespace brv {

class OverlayCamera : public Component {
public:
    float orthographicSize = KickInputTuning::kOverlayCamSize;

    // Width over height of the screen now.
    float aspect() const;
    // Layout points per local unit.
    float pointsPerUnit() const;
    glm::vec2 screenToLocal(glm::vec2 layoutPoint) const;
    glm::vec2 localToScreen(glm::vec2 local) const;
};

}  // namespace brv
