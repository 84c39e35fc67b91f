#include "ui/widgets/UiPath.hpp"

#include "base/log/Log.hpp"

namespace brv {

GameObject* UiPath::find(const GameObject& root, std::string_view path) {
    GameObject* child = root.find(path);
    if (!child) log::error("UI template {} has no element {}", root.name(), path);
    return child;
}

void UiPath::reportWrongKind(const GameObject& root, std::string_view path) {
    log::error("UI element {} of {} is not of the kind the code expects", path, root.name());
}

}  // namespace brv
