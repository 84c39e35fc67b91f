#pragma once
// The kit chooser's two figures: the own player and the opponent standing side by side in the
// 3D layer, framed by their own camera over a rectangle of the screen, each under its own
// spotlight. The side being dressed stands in full light, the other in the dark; both walk in
// from the sides and out again. Positions are metres across the stage, 0 at its middle.

#include <glm/vec4.hpp>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class GameObject;
class Light;
class UiElement;

class KitStage : public Component {
public:
    static constexpr float kLit = 0.85f;      // spotlight of the side being dressed
    static constexpr float kDark = 0.1f;      // and of the other
    static constexpr float kOffstage = 5.0f;  // how far out the figures come from and go to
    // Where a figure stands, as a share of the camera's half width: at the middle of its frame
    // (two frames side by side with a narrow gap between them).
    static constexpr float kFrameShare = 0.51f;

    enum class Side { Friend, Enemy };

    // Builds the camera, the two figures and their lights under this component's object.
    void build();
    // The camera covers this UI element's rectangle, followed every frame.
    void frame(Handle<UiElement> area) { _area = std::move(area); }

    // The own figure alone in the middle (the custom team), or both side by side.
    void setAlone(bool alone) { _alone = alone; }
    // The x at which a side stands in the middle of its frame, for the camera's shape now.
    float restX(Side side) const;

    GameObject* figure(Side side) const;
    Light* light(Side side) const;
    void setLit(Side lit);
    void dress(Side side, int kit);
    int kitOf(Side side) const;
    void setShown(Side side, bool shown);
    // Slides a figure from kOffstage out to x over duration seconds, after delay.
    Tween walkTo(Side side, float x, float duration, float delay = 0.0f);
    // The figure's x now.
    float xOf(Side side) const;

protected:
    void lateUpdate() override;

private:
    GameObject* buildSide(Side side, float x);

    Handle<GameObject> _camera;
    Handle<GameObject> _friend;
    Handle<GameObject> _enemy;
    Handle<UiElement> _area;
    glm::vec4 _rect{0.0f};
    bool _alone = false;
    Tween _walk[2];
};

}  // namespace brv
