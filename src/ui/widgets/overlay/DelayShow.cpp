/*
 * Hides the canvas element as the screen starts and shows it again after DELAY_SHOW, unless the
 * screen was switched off meanwhile.
 */
#include "ui/widgets/overlay/DelayShow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

void DelayShow::start() {
    UiElement* canvas = UiCanvas::elementOf(gameObject());
    if (!canvas) return;
    canvas->item().setVisible(false);
    // A time of 0 picks the default 0.135 s, so taps stay blocked for 0.05 s after the screen
    // appears.
    if (BlockCanvas* blocker = BlockCanvas::instance()) blocker->show(0.0f);
    Handle<UiElement> shown(canvas);
    delayedCall(this, DELAY_SHOW, [shown] {
        if (shown && shown->gameObject().activeInHierarchy()) shown->item().setVisible(true);
    }).unscaled();
}

}  // namespace brv
