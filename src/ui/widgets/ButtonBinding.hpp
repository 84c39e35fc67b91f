#pragma once
// Wires a screen's buttons: the button under a path calls one of the screen's members, or a
// callable, on each click for as long as the screen lives.

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

// The bound button under root, which may lie outside the owner's object (a row, a canvas the
// owner built); null when root has no button there (the logged error of UiPath, which names the
// template and the path).
template <class Owner, class Action>
UiButton* bindButton(Owner& owner, const GameObject& root, std::string_view path, Action action) {
    auto* button = UiPath::get<UiButton>(root, path);
    if (!button) return nullptr;
    if constexpr (std::is_member_function_pointer_v<Action>) {
        button->onClick.connect(&owner, [&owner, action] { (owner.*action)(); });
    } else {
        button->onClick.connect(&owner, std::move(action));
    }
    return button;
}

// The same for a button under the owner's own object.
template <class Owner, class Action>
UiButton* bindButton(Owner& owner, std::string_view path, Action action) {
    return bindButton(owner, owner.gameObject(), path, std::move(action));
}

}  // namespace brv
