/*
 * Adds spd to the angle on each update without scaling by time; at -0.05 a full turn takes 7200
 * updates.
 */
#include "ui/widgets/effect/UIRotateZ.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void UIRotateZ::update() {
    if (auto* e = gameObject().getComponent<UiElement>()) e->setRotation(e->rotation() + spd);
}

void UIRotateZ::resetAlpha() {
    auto* e = gameObject().getComponent<UiElement>();
    if (!e) return;
    // Dropping to 0 at once keeps the element unseen during the fade's delay too.
    e->setAlpha(0.0f);
    UiTweens::fade(*this, *e, 1.0f, kFadeTime).delay(kFadeDelay);
}

}  // namespace brv
