/*
 * Colours the slots by comparing each index with the new value, and pops those whose state differs
 * from the value kept from the last call.
 */
#include "ui/energy/Energybar.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void Energybar::setEnergy(int value) {
    size_t slots = std::min<size_t>(kSlots, gameObject().childCount());
    for (size_t i = 0; i < slots; ++i) {
        GameObject& slot = *gameObject().child(i);
        bool lit = static_cast<int>(i) < value;
        bool wasLit = static_cast<int>(i) < _energy;
        if (auto* image = slot.getComponent<UiImage>())
            image->setColor(lit ? enableColor : disableColor);
        // Going from 3 to 5 pops slots 3 and 4, and going back pops the same two. The first call
        // only colours, so opening the screen causes no burst.
        if (!isFirstTime && lit != wasLit) pop(slot);
    }
    _energy = value;
    isFirstTime = false;
}

void Energybar::pop(GameObject& slot) {
    if (slot.childCount() == 0) return;
    GameObject& effect = *slot.child(0);
    auto* element = effect.getComponent<UiElement>();
    if (!element) return;
    effect.setActive(true);
    if (auto* image = effect.getComponent<UiImage>()) image->setColor(enableColor);
    element->setScale(1.0f);
    element->setAlpha(1.0f);
    UiTweens::scale(*this, *element, kPopScale, kPopGrow);
    // The fade may finish after the effect object is gone, so the callback holds a handle.
    Handle<GameObject> shown(&effect);
    UiTweens::fade(*this, *element, 0.0f, kPopFade).onComplete([shown] {
        if (shown) shown->setActive(false);
    });
}

}  // namespace brv
