/*
 * Turns the remaining cooldown into a text, a ready flag and a tint, and writes them to the widget
 * on a repeating timer. The calculation is kept apart from the widgets, so it can be used without
 * any.
 */
#include "ui/academy/CoinKickLeftTime.hpp"

#include <cmath>

#include "data/text/TimeUtil.hpp"
#include "economy/coinkick/CoinKickCooldown.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

namespace {
UiImage* pictureOf(GameObject* button) {
    if (!button) return nullptr;
    // A picture on the button itself wins over the one on its child.
    if (auto* own = button->getComponent<UiImage>()) return own;
    GameObject* image = button->find("image");
    return image ? image->getComponent<UiImage>() : nullptr;
}
}  // namespace

CoinKickLeftTime::Look CoinKickLeftTime::lookFor(double secondsLeft) {
    const bool ready = secondsLeft <= 0.0;
    // Whole seconds, rounded up: a wait of 0.4 s still reads as one second to go.
    const auto whole = static_cast<int64_t>(std::ceil(std::max(0.0, secondsLeft)));
    // A wait of 59.2 s gives the time text for 60 and the waiting tint; -3 gives the text for 0
    // and the ready tint.
    return {TimeUtil::GetTimeString(whole), ready, ready ? kReadyTint : kWaitTint};
}

void CoinKickLeftTime::start() { startRoutine(ticking()); }

Routine CoinKickLeftTime::ticking() {
    for (;;) {
        refresh();
        co_await seconds(kTickSeconds);
    }
}

void CoinKickLeftTime::refresh() {
    const Look look = lookFor(CoinKickCooldown::remaining());
    if (GameObject* label = timeTxt.get())
        if (auto* text = label->getComponent<UiText>()) text->setText(look.time);
    if (GameObject* hint = readyHint.get()) hint->setActive(look.ready);
    if (UiImage* picture = pictureOf(btn.get())) picture->setColor(look.tint);
}

}  // namespace brv
