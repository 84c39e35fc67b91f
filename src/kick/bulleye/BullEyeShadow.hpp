#pragma once
// A flat dark disc on the ground under a target, a little in front of it, as wide as the shown
// target. Not used with dynamic shadows. It shows and hides with its own enabling and goes
// with the target.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BullEyeShadow : public Component {
public:
    static constexpr float kGroundY = 0.1f;
    static constexpr float kWidthShare = 0.8f;  // of the target object's horizontal scale
    float offsetZ = -0.3f;                      // metres toward the kicker

    void setShadowEnable(bool on);
    GameObject* shadow() const { return _shadow.get(); }

protected:
    void start() override;
    void lateUpdate() override;
    void onEnable() override { setShadowEnable(true); }
    void onDisable() override { setShadowEnable(false); }
    void onDestroy() override;

private:
    Handle<GameObject> _shadow;
};

}  // namespace brv
