/*
 * Hides the other root screens through their alpha and remembers each value until uncover puts it
 * back.
 */
#include "ui/widgets/common/ScreensBelow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void ScreensBelow::cover(const GameObject& screen) {
    // Restoring first makes the new screen visible again if an earlier call had covered it.
    uncover();
    for (const auto& root : screen.engine().roots()) {
        if (root.get() == &screen || !root->activeInHierarchy()) continue;
        auto* element = root->getComponent<UiElement>();
        if (!element || element->alpha() <= 0.0f) continue;
        covered_.push_back({element, element->alpha()});
        element->setAlpha(0.0f);
    }
}

void ScreensBelow::uncover() {
    // A saved 0.8 returns only over an alpha of 0; a 0.5 set meanwhile stays.
    for (const Covered& c : covered_)
        if (c.element && c.element->alpha() == 0.0f) c.element->setAlpha(c.alpha);
    covered_.clear();
}

}  // namespace brv
