/*
 * Resolves child paths for screens; the helpers go through find, so a missing child is logged
 * there and the call then does nothing.
 */
#include "ui/widgets/UiPath.hpp"

#include "base/log/Log.hpp"
#include "engine/ui/UiText.hpp"

namespace brv {

GameObject* UiPath::find(const GameObject& root, std::string_view path) {
    GameObject* child = root.find(path);
    if (!child) log::error("UI template {} has no element {}", root.name(), path);
    return child;
}

void UiPath::show(const GameObject& root, std::string_view path, bool on) {
    if (GameObject* child = find(root, path)) child->setActive(on);
}

void UiPath::setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = get<UiText>(root, path)) label->setText(text);
}

// Called by get only when the child exists but lacks the component, so the log tells a wrong kind
// from a missing path.
void UiPath::reportWrongKind(const GameObject& root, std::string_view path) {
    log::error("UI element {} of {} is not of the kind the code expects", path, root.name());
}

}  // namespace brv
