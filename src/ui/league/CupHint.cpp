/*
 * Looks at the saved flag on start and again after each interval; once it is set, the pulse is
 * switched off and no further look is scheduled.
 */
#include "ui/league/CupHint.hpp"

#include "data/save/Cookie.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void CupHint::start() { check(); }

void CupHint::check() {
    if (Cookie::cupHint()) {
        stop();
        return;
    }
    delayedCall(this, kCheckInterval, [this] { check(); });
}

void CupHint::stop() {
    _pulsing = false;
    if (auto* element = gameObject().getComponent<UiElement>()) element->set("running", false);
}

}  // namespace brv
