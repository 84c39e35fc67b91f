/*
 * Closes a picker a single time, keeping its object until the zoom out has had its time.
 */
#include "ui/pickers/PickerFrame.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

bool PickerFrame::leave(Component& picker, bool& leaving, std::function<void()> after) {
    if (leaving) return false;
    // The flag is the caller's and stays set, so a second call returns false before after could
    // run twice.
    leaving = true;
    UiCanvas::setInput(&picker.gameObject(), false);
    if (auto* zoom = picker.gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(false);
    UiSound::click();
    GameObject* root = &picker.gameObject();
    delayedCall(&picker, kDelay, [root, after = std::move(after)] {
        if (after) after();
        root->engine().destroy(root);
    });
    return true;
}

}  // namespace brv
