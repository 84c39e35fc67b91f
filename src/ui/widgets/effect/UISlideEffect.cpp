/*
 * Moves a panel between its own place, recorded once by setUp, and a hidden place computed from
 * its size. Both show and hide set _isHide and pass a target to move, which turns the canvas input
 * off and replaces the running tween. When the new tween completes, input comes back, stays off,
 * or the canvas is destroyed.
 */
#include "ui/widgets/effect/UISlideEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void UISlideEffect::start() {
    setUp();
    if (autoShow && !_isHide) show();  // a hide before the first frame wins
}

// Runs once, from start or from an earlier show or hide. Reading the offset again in mid-slide
// would make a passing position the panel's own place.
void UISlideEffect::setUp() {
    if (_setUp) return;
    _setUp = true;
    _cg = gameObject().getComponent<UiElement>();
    _canvas = UiCanvas::of(gameObject());
    if (_cg) _orgLocalPos = _cg->offset();
}

// Here y grows upwards, so a panel entering from the top waits at a larger y. A panel 400 points
// wide with its place at x 0 hides at x 500 for rightToLeft and at x -500 for leftToRight.
glm::vec2 UISlideEffect::hidePosition(SlideDirection direction) const {
    glm::vec2 size = _cg ? _cg->size() : glm::vec2(0.0f);
    glm::vec2 p = _orgLocalPos;
    switch (direction) {
        case SlideDirection::leftToRight:
            return {p.x - kHideDistance * size.x, p.y};
        case SlideDirection::rightToLeft:
            return {p.x + kHideDistance * size.x, p.y};
        case SlideDirection::topToBottom:
            return {p.x, p.y + kHideDistance * size.y};
        case SlideDirection::bottomToTop:
            return {p.x, p.y - kHideDistance * size.y};
    }
    return p;
}

void UISlideEffect::show(SlideDirection direction) {
    showEffect = direction;
    show();
}

void UISlideEffect::show() {
    setUp();
    _isHide = false;
    if (!_cg) return;
    if (fadeWithAlpha) fade(1.0f);
    // The panel jumps to its hidden place first, so a show during a slide-out begins again from
    // outside.
    _cg->setOffset(hidePosition(showEffect));
    move(_orgLocalPos, showEase, false);
}

void UISlideEffect::hide(SlideDirection direction, bool destroyWhenDone) {
    // The direction is stored, so a later show without one comes in from this side.
    showEffect = direction;
    hide(destroyWhenDone);
}

void UISlideEffect::hideAll(GameObject& screen, SlideDirection direction) {
    for (UISlideEffect* slide : screen.getComponentsInChildren<UISlideEffect>()) {
        bool ownWay = slide->showEffect == SlideDirection::bottomToTop;
        slide->hide(ownWay ? slide->showEffect : direction, false);
    }
}

void UISlideEffect::hide(bool destroyWhenDone) {
    setUp();
    _isHide = true;
    move(hidePosition(showEffect), hideEase, destroyWhenDone);
}

void UISlideEffect::fade(float to) {
    // The previous fade is stopped first, or a fade in and a fade out could both write the alpha.
    _fadeTween.kill();
    _fadeTween = UiTweens::fade(*this, *_cg, to, duration);
    _fadeTween.delay(delay);
}

void UISlideEffect::move(glm::vec2 target, Ease ease, bool destroyWhenDone) {
    if (!_canvas || !_cg) return;
    UiCanvas::setInput(_canvas.get(), false);
    _tween.kill();
    if (fadeWithAlpha && _isHide) fade(0.0f);
    bool hiding = _isHide;
    _tween = UiTweens::move(*this, *_cg, target, duration);
    _tween.ease(ease).delay(delay).onComplete([this, hiding, destroyWhenDone] {
        if (hiding) _cg->setAlpha(0.0f);
        if (destroyWhenDone) {
            engine().destroy(_canvas.get());
        } else if (!hiding) {
            UiCanvas::setInput(_canvas.get(), true);
        }
    });
}

}  // namespace brv
