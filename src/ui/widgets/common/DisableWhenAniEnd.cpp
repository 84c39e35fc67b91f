/*
 * Listens to its element's events and turns the end of two specially named animations into virtual
 * hooks, so a subclass can change what either end does.
 */
#include "ui/widgets/common/DisableWhenAniEnd.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void DisableWhenAniEnd::awake() {
    auto* element = gameObject().getComponent<UiElement>();
    if (!element) return;
    element->event.connect(this, [this](std::string_view name, const UiValue& arg) {
        if (name != "animationEnded") return;
        const auto* animation = std::get_if<std::string>(&arg);
        // Ends of other animations, and arguments that are not strings, are ignored.
        if (animation && *animation == "onAniEnd2") {
            onAniEnd2();
        } else if (animation && *animation == "onAniEnd") {
            onAniEnd();
        }
    });
}

void DisableWhenAniEnd::onAniEnd() { gameObject().setActive(false); }

void DisableWhenAniEnd::onAniEnd2() { engine().destroy(gameObject().parent()); }

}  // namespace brv
