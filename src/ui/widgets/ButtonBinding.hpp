#pragma once
// Wires a screen's buttons: the button under a path below the screen's object calls one of the
// screen's members, or a callable, on each click for as long as the screen lives.

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/ui/UiButton.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

// The bound button, or null when the template has no button there (the logged error of UiPath,
// which names the template and the path).
template <class Owner, class Action>
UiButton* bindButton(Owner& owner, std::string_view path, Action action) {
    auto* button = UiPath::get<UiButton>(owner.gameObject(), path);
    if (!button) return nullptr;
    if constexpr (std::is_member_function_pointer_v<Action>) {
        button->onClick.connect(&owner, [&owner, action] { (owner.*action)(); });
    } else {
        button->onClick.connect(&owner, std::move(action));
    }
    return button;
}

}  // namespace brv
