/*
 * Sends the object's UI element a single "restart"; the flag is set before the element is looked
 * up, so an object without one is not tried again.
 */
#include "kick/effects/RestartPaticle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void RestartPaticle::onEnable() {
    if (_enabled) return;
    _enabled = true;
    if (auto* e = gameObject().getComponent<UiElement>()) e->invoke("restart");
}

}  // namespace brv
