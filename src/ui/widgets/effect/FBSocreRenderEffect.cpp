#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

#include "engine/core/GameObject.hpp"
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

void FBSocreRenderEffect::show() {
    if (noShowEffect || !_fadeGroup) return;
    float wait = renderDelay * static_cast<float>(order());
    glm::vec2 place = _fadeGroup->offset();
    _fadeGroup->setOffset({place.x + kShowShift, place.y});
    UiTweens::move(*this, *_fadeGroup, place, duration)
        .ease(showEase)
        .delay(wait)
        .onComplete([this] { onShown(); });
    _fadeGroup->setAlpha(0.0f);
    UiTweens::fade(*this, *_fadeGroup, 1.0f, duration).delay(wait);
}

void FBSocreRenderEffect::hide() {
    if (!_fadeGroup) return;
    float wait = renderDelay * static_cast<float>(order());
    glm::vec2 now = _fadeGroup->offset();
    UiTweens::move(*this, *_fadeGroup, {now.x - kHideShift, now.y}, duration).delay(wait);
    UiTweens::fade(*this, *_fadeGroup, 0.0f, kHideFade).delay(wait);
}

}  // namespace brv
