/*
 * Converts the roll of the object's local rotation from radians to degrees in lateUpdate(), once
 * the frame's updates have turned the object.
 */
#include "kick/effects/UiFollowsTurn.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void UiFollowsTurn::lateUpdate() {
    if (auto* e = gameObject().getComponent<UiElement>())
        e->setRotation(-glm::degrees(glm::roll(transform().localRotation())));
}

}  // namespace brv
