#pragma once
// Builds the buttons of a debug strip and connects them to their owner: each button is named
// after the action it runs, so a table of actions is all a strip needs.

#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

template <class Owner>
struct StripAction {
    const char* name;  // of the button under the strip, and of the action
    void (Owner::*action)();
};

// A missing button is logged by the path lookup and left out.
template <class Owner>
void bindStrip(Owner& owner, std::string_view strip, std::span<const StripAction<Owner>> actions) {
    for (const StripAction<Owner>& a : actions) {
        const std::string path = std::string(strip) + "/" + a.name;
        if (auto* button = UiPath::get<UiButton>(owner.gameObject(), path))
            button->onClick.connect(&owner, [&owner, action = a.action] { (owner.*action)(); });
    }
}

// Builds a strip's buttons (a template whose root is named "buttons") into its slot in the
// screen's template, shows the slot and binds them. A screen builds the buttons only in the
// runs that show them: hidden, they were still a good part of its opening.
template <class Owner>
void buildStrip(Owner& owner, std::string_view slot, std::string_view templatePath,
                std::span<const StripAction<Owner>> actions) {
    GameObject* holder = UiPath::find(owner.gameObject(), slot);
    if (!holder) return;
    holder->setActive(true);
    if (UiElement::instantiate(templatePath, holder))
        bindStrip<Owner>(owner, std::string(slot) + "/buttons", actions);
}

}  // namespace brv
