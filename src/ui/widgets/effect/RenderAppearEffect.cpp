/*
 * Fades and scales the element found on the component's own object, in from start and out on
 * disappear. Each direction draws one random wait and gives it to both of its tweens, so fade and
 * scale begin together.
 */
#include "ui/widgets/effect/RenderAppearEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

namespace {
constexpr float kSmallScale = 0.01f;
}

void RenderAppearEffect::awake() { _fadeGroup = gameObject().getComponent<UiElement>(); }

void RenderAppearEffect::start() {
    if (!_fadeGroup) return;
    _fadeGroup->setAlpha(0.0f);
    appear();
}

void RenderAppearEffect::appear() {
    if (!_fadeGroup) return;
    float wait = Random::range(0.0f, kAppearMaxDelay);
    UiTweens::fade(*this, *_fadeGroup, 1.0f, kAppearFade).delay(wait);
    _fadeGroup->setScale(kSmallScale);
    UiTweens::scale(*this, *_fadeGroup, 1.0f, kAppearScale).ease(Ease::OutBack).delay(wait);
}

void RenderAppearEffect::disappear() {
    // Taps are cut before the fade group is checked, so the row stops answering them even when it
    // has no element to animate.
    if (auto* render = gameObject().getComponentInParent<ARender>()) render->canClick = false;
    if (!_fadeGroup) return;
    float wait = Random::range(0.0f, kDisappearMaxDelay);
    UiTweens::fade(*this, *_fadeGroup, 0.0f, duration).delay(wait);
    UiTweens::scale(*this, *_fadeGroup, kSmallScale, duration).ease(Ease::InBack).delay(wait);
}

}  // namespace brv
