#pragma once
// A trigger volume on a figure that notes the figure as the last to touch the ball, once the
// ball is in play. The figure is the nearest player body above the trigger; a trigger outside
// any figure notes nothing.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class CollideBallDetector : public Component {
public:
    std::string ballStr = "ball";  // tag that identifies the ball

    void onTriggerEnter(Collider& other) override;
};

}  // namespace brv
