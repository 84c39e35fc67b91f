#pragma once
// Swings a figure round to a kick direction during a turn-back kick: each frame a fifth of the
// way, upright, until it faces within 10 degrees of the direction or twelve frames have
// passed; then it snaps to the direction and removes itself. The kicking state adds it and
// sets targetDir at once.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace brv {

class TurnBackKickHelper : public Component {
public:
    static constexpr float kBlend = 0.2f;
    static constexpr float kCloseDegrees = 10.0f;
    static constexpr int kMaxFrames = 10;  // frames counted before the last one snaps

    glm::vec3 targetDir{0.0f, 0.0f, 1.0f};
    int frame = 0;

    void update() override;

private:
    void snap();
};

}  // namespace brv
