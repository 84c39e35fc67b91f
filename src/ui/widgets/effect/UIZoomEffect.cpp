/*
 * Both show and hide drop the component's running tweens, then start a fade and a scale that share
 * one wait. The end of the scale decides what follows: input back on after a show, or the canvas
 * destroyed after a hide that asked for it. A screen's exit through leave or closeOnce builds on
 * that destroying hide.
 */
#include "ui/widgets/effect/UIZoomEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void UIZoomEffect::awake() { _fadeGroup = gameObject().getComponent<UiElement>(); }

void UIZoomEffect::show() {
    if (!_fadeGroup) return;
    _hidden = false;
    Handle<GameObject> canvas(UiCanvas::of(gameObject()));
    if (disableCanvasWhenShow) UiCanvas::setInput(canvas.get(), false);
    // Without this, an unfinished zoom-out that was asked to destroy the canvas could still do so
    // after the panel is shown again.
    engine().tweens().killTarget(this);
    float wait = randomDelay ? Random::range(0.0f, kShowMaxDelay) : 0.0f;
    _fadeGroup->setAlpha(0.0f);
    UiTweens::fade(*this, *_fadeGroup, 1.0f, kShowFade * spdRatio).delay(wait);
    _fadeGroup->setScale(kSmallScale);
    // The completion hangs on the scale because it ends last: at spdRatio 1 it takes 0.8 s against
    // 0.5 s for the fade.
    UiTweens::scale(*this, *_fadeGroup, 1.0f, kShowScale * spdRatio)
        .ease(Ease::OutBack)
        .delay(wait)
        .onComplete([canvas] { UiCanvas::setInput(canvas.get(), true); });
}

void UIZoomEffect::hide(bool destroyWhenEnd) {
    if (!_fadeGroup) return;
    _hidden = true;
    Handle<GameObject> canvas(UiCanvas::of(gameObject()));
    UiCanvas::setInput(canvas.get(), false);
    engine().tweens().killTarget(this);
    float wait = randomDelay ? Random::range(0.0f, kHideMaxDelay) : 0.0f;
    UiTweens::fade(*this, *_fadeGroup, 0.0f, kHideTime * spdRatio).delay(wait);
    UiTweens::scale(*this, *_fadeGroup, kSmallScale, kHideTime * spdRatio)
        .ease(Ease::InBack)
        .delay(wait)
        .onComplete([this, canvas, destroyWhenEnd] {
            if (destroyWhenEnd) engine().destroy(canvas.get());
        });
}

void UIZoomEffect::leave(GameObject& screen) {
    if (auto* zoom = screen.getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
    } else {
        screen.engine().destroy(&screen);
    }
}

void UIZoomEffect::closeOnce(GameObject& screen, bool& closing) {
    if (closing) return;
    // The flag is set before leaving and not reset here, so the screen must hold it as false each
    // time it opens.
    closing = true;
    UiSound::click();
    leave(screen);
}

}  // namespace brv
