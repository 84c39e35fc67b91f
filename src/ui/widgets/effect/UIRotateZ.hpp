#pragma once
// An image that keeps turning (a glow behind a reward), by a fixed angle every logic frame. When
// it is enabled, or on resetAlpha, it fades in again.

#include "engine/core/Component.hpp"

namespace brv {

class UIRotateZ : public Component {
public:
    static constexpr float kFadeDelay = 0.1f;  // s
    static constexpr float kFadeTime = 1.0f;   // s

    float spd = -0.05f;  // degrees per frame

    void resetAlpha();

protected:
    void onEnable() override { resetAlpha(); }
    void update() override;
};

}  // namespace brv
