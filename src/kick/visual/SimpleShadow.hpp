#pragma once
// A fake shadow on the ground under a figure or the ball: a dark disc of its own (not a child
// of the owner) that shrinks and fades with height, or, as a capsule, stretches along the
// owner's lean.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;

class SimpleShadow : public Component {
public:
    bool isCapsule = false;
    bool needUpdateRotation = false;
    float maxHeight = 20.0f;  // height at which a round shadow is half its size
    float size = 1.0f;        // the disc's diameter on the ground, metres
    float darkness = 0.5f;    // opacity on the ground

    void setShadowEnable(bool on);
    GameObject* shadow() const { return shadow_.get(); }

    void start() override;
    void lateUpdate() override { place(); }
    void onEnable() override { setShadowEnable(true); }
    void onDisable() override { setShadowEnable(false); }
    void onDestroy() override;

private:
    void place();
    void placeDot(glm::vec3 ground);
    void placeCapsule(glm::vec3 ground);

    Handle<GameObject> shadow_;
    float tall_ = 0.0f;
    float shownFade_ = -1.0f;  // the fade last given to the material
};

}  // namespace brv
