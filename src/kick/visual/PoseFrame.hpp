#pragma once
// Marks a frame object of a body: which animation and frame of the pose library it shows.
// The figure's rig draws the frame that is visible.

#include "engine/core/Component.hpp"

namespace brv {

class PoseFrame : public Component {
public:
    int animation = 0;
    int frame = 0;
};

}  // namespace brv
