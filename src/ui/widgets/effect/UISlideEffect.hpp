#pragma once
// A panel that slides in from a side when it starts, and out the way it came when hidden. The
// input of its canvas is off while it moves; after a slide-out the canvas stays without input,
// or is destroyed when asked. The panel's own element is its fade group.

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class GameObject;
class UiElement;

class UISlideEffect : public Component {
public:
    // Share of the panel's size by which its hidden place lies beside its own.
    static constexpr float kHideDistance = 1.25f;

    float duration = 0.7f;  // s
    bool autoShow = true;
    SlideDirection showEffect = SlideDirection::rightToLeft;
    float delay = 0.0f;  // s, before every slide and fade
    Ease showEase = Ease::OutSine;
    Ease hideEase = Ease::OutSine;
    bool fadeWithAlpha = false;

    void show();
    void show(SlideDirection direction);
    void hide(bool destroyWhenDone);
    void hide(SlideDirection direction, bool destroyWhenDone);
    // The last movement was a slide-out.
    bool isHide() const { return _isHide; }

    // Slides out every panel of a screen, none destroyed: a panel that came up from below goes
    // back down its own way, every other one towards `direction`.
    static void hideAll(GameObject& screen, SlideDirection direction);
    bool moving() const { return _tween.active(); }

protected:
    void start() override;

private:
    void setUp();
    glm::vec2 hidePosition(SlideDirection direction) const;
    void move(glm::vec2 target, Ease ease, bool destroyWhenDone);
    void fade(float to);

    bool _setUp = false;
    glm::vec2 _orgLocalPos{0.0f};
    Handle<GameObject> _canvas;
    Handle<UiElement> _cg;
    bool _isHide = false;
    Tween _tween;
    Tween _fadeTween;
};

}  // namespace brv
