/*
 * Compares exact classes, so a controller derived from a listed class does not match. A class in
 * both lists is refused, and null entries match nothing.
 */
#include "framework/task/TaskManagerSettings.hpp"

#include <algorithm>

namespace brv {

bool TaskManagerSettings::allows(std::type_index sceneController) const {
    auto listed = [&](const std::vector<ClassRef>& classes) {
        return std::ranges::any_of(classes,
                                   [&](ClassRef c) { return c && c->type() == sceneController; });
    };
    if (!AllowedScenes.empty() && !listed(AllowedScenes)) return false;
    return !listed(DenyScenes);
}

}  // namespace brv
