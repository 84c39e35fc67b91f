#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void FBSocreRenderEffect::awake() {
    _fadeGroup = gameObject().getComponent<UiElement>();
    if (_fadeGroup && !noShowEffect) _fadeGroup->setAlpha(0.0f);
}

int FBSocreRenderEffect::order() const {
    GameObject* row = gameObject().parent();
    return row ? row->siblingIndex() : 0;
}

// A pooled row comes back active for its new data; its place in the list is settled by the next
// frame, and its slide-in waits for that.
void FBSocreRenderEffect::onEnable() {
    if (!started() || !_hidden) return;
    startRoutine([](FBSocreRenderEffect* self) -> Routine {
        co_await nextFrame();
        if (self->_hidden) self->show();
    }(this));
}

void FBSocreRenderEffect::show() {
    _hidden = false;
    if (noShowEffect || !_fadeGroup) return;
    engine().tweens().killTarget(this);  // a slide-out still under way
    float wait = renderDelay * static_cast<float>(order());
    if (!_home) _home = _fadeGroup->offset();
    glm::vec2 place = *_home;
    _fadeGroup->setOffset({place.x + kShowShift, place.y});
    UiTweens::move(*this, *_fadeGroup, place, duration)
        .ease(showEase)
        .delay(wait)
        .onComplete([this] { onShown(); });
    _fadeGroup->setAlpha(0.0f);
    UiTweens::fade(*this, *_fadeGroup, 1.0f, duration).delay(wait);
}

// A row leaves once: a screen and its board may both send it away.
void FBSocreRenderEffect::hide() {
    if (!_fadeGroup || _hidden) return;
    _hidden = true;
    float wait = renderDelay * static_cast<float>(order());
    glm::vec2 now = _fadeGroup->offset();
    UiTweens::move(*this, *_fadeGroup, {now.x - kHideShift, now.y}, duration).delay(wait);
    UiTweens::fade(*this, *_fadeGroup, 0.0f, kHideFade).delay(wait);
}

}  // namespace brv
