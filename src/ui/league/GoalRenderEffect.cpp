/*
 * Waits, shakes the row and runs a blinking routine that ends by removing the effect. The blinking
 * takes 1 s and the shake 2 s, so the two have different owners.
 */
#include "ui/league/GoalRenderEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

void GoalRenderEffect::start() {
    if (!nameTxt) nameTxt = UiPath::get<UiText>(gameObject(), "Panel/nameTxt");
    if (!_bg) _bg = UiPath::get<UiImage>(gameObject(), "Panel/flash");
    if (nameTxt) nameTxt->gameObject().setActive(false);
    delayedCall(this, kShakeDelay, [this] { shake(); });
}

void GoalRenderEffect::shake() {
    // The effect may have been disabled during the delay.
    if (!enabled()) return;
    // The shake outlasts the blinking, so the row owns it rather than this effect.
    const Component* owner = gameObject().getComponent<ARender>();
    if (auto* row = gameObject().getComponent<UiElement>())
        UiTweens::shake(owner ? *owner : *this, *row, kShakeTime, kShakeStrength, kShakeVibrato,
                        kShakeRandomness);
    startRoutine(blink());
}

Routine GoalRenderEffect::blink() {
    for (int step = 0; step < kBlinks; ++step) {
        // Even steps take the first colour and odd ones the second, so the tenth ends on the
        // second.
        if (_bg && colors.size() >= 2) _bg->setColor(colors[static_cast<size_t>(step % 2)]);
        co_await seconds(kBlinkStep);
    }
    if (_bg) _bg->setColor(goalColor);
    // Removes the component alone; the row stays.
    engine().destroy(this);
}

}  // namespace brv
