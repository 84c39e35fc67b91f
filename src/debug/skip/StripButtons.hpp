#pragma once
// Connects the buttons of a debug strip to their owner: each button is named after the action
// it runs, so a table of actions is all a strip needs.

#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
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

}  // namespace brv
