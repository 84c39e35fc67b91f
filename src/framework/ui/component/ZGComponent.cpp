/*
 * Switches a component and its object together and tracks whether it was released.
 */
#include "framework/ui/component/ZGComponent.hpp"

#include "engine/core/GameObject.hpp"

namespace brv {

bool ZGComponent::enabled() const { return gameObject().activeInHierarchy(); }

void ZGComponent::setEnabled(bool on) {
    Component::setEnabled(on);
    gameObject().setActive(on);
    _isReleased = false;
}

void ZGComponent::Release() {
    setEnabled(false);
    // Set after setEnabled, which clears the mark on every call.
    _isReleased = true;
}

}  // namespace brv
