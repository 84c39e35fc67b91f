#pragma once
// On a screen's root: the screen announces itself with the slide sound when it starts. (The
// toolkit draws every screen over the 3D view, so no camera needs assigning.)

#include "engine/core/Component.hpp"

namespace brv {

class BaseCanvas : public Component {
public:
    bool playSound = true;

protected:
    void start() override;
};

}  // namespace brv
