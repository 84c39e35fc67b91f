/*
 * Switches its button off at start and on again after a delay, then destroys this component alone,
 * not the object.
 */
#include "ui/widgets/common/TempraryDisableBtn.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"

namespace brv {

void TempraryDisableBtn::start() {
    auto* btn = gameObject().getComponent<UiButton>();
    if (!btn) {
        engine().destroy(this);
        return;
    }
    btn->setInteractable(false);
    // The handle is checked later because the button may be gone before the delay ends.
    Handle<UiButton> button(btn);
    delayedCall(this, kDisabledTime, [this, button] {
        if (button) button->setInteractable(true);
        engine().destroy(this);
    });
}

}  // namespace brv
