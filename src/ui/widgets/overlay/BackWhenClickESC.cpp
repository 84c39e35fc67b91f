/*
 * Routes a back press to the newest ready handler. Enabling and disabling maintain a shared list,
 * and each component's update acts only if topmost() picks it.
 */
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

void BackWhenClickESC::onEnable() {
    // Enabling again moves the handler to the newest place without leaving a duplicate.
    std::erase(enabled_, this);
    enabled_.push_back(this);
}

void BackWhenClickESC::onDisable() { std::erase(enabled_, this); }

bool BackWhenClickESC::ready() const {
    if (!callBack) return false;
    UiElement* canvas = UiCanvas::elementOf(gameObject());
    // A handler outside any canvas counts as drawn.
    return !canvas || canvas->item().visible();
}

BackWhenClickESC* BackWhenClickESC::topmost() {
    // The latest enabled handler is the one on top.
    auto it = std::find_if(enabled_.rbegin(), enabled_.rend(),
                           [](const BackWhenClickESC* handler) { return handler->ready(); });
    return it == enabled_.rend() ? nullptr : *it;
}

void BackWhenClickESC::update() {
    if (!engine().input().backPressed() || Alert::instance() || BlockCanvas::holdsBackKey()) return;
    if (topmost() != this) return;
    engine().input().takeBackPress();  // a handler that updates later this frame must not act
    callBack();
    UiSound::click();
    if (!disableWhenESC) return;
    // With the callback gone, ready() stays false after a later enable until a new one is set.
    callBack = nullptr;
    setEnabled(false);
}

}  // namespace brv
