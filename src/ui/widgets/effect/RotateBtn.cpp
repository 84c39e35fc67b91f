/*
 * Each tap turns the button by kTurn from the angle it has at that moment, so turns add up: 0 to
 * 180, then 180 to 360.
 */
#include "ui/widgets/effect/RotateBtn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"

namespace brv {

void RotateBtn::awake() {
    if (auto* button = gameObject().getComponent<UiButton>())
        button->onClick.connect(this, [this] { turn(); });
}

void RotateBtn::turn() {
    auto* button = gameObject().getComponent<UiButton>();
    button->setInteractable(false);
    UiElement* e = &button->element();
    tweenTo<float>(
        this, [e] { return e->rotation(); }, [e](float d) { e->setRotation(d); },
        e->rotation() + kTurn, kTurnTime);
    // Input returns at 0.351 s, after the 0.35 s turn, so that the next turn does not start from a
    // half-way angle.
    delayedCall(this, kDisabledTime, [button] { button->setInteractable(true); });
}

}  // namespace brv
