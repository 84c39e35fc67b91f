#pragma once
// The opening of a screen: a new copy of its template, its texts bound to the language, and its
// panel given the way it comes in. The screen's own component goes on the root after that, so
// the panel's effect starts with it.

#include <string_view>
#include <utility>

#include "engine/core/GameObject.hpp"

namespace brv {

// How the child "Panel" of a screen comes in.
enum class PanelEntrance { None, Zoom, Slide };

class ScreenTemplate {
public:
    // The template's root, or null when it could not be built (logged by the loader).
    static GameObject* instantiate(std::string_view templatePath,
                                   PanelEntrance entrance = PanelEntrance::None);

    // The screen T, made with args, on a new copy of the template; null as by instantiate.
    template <class T, class... Args>
    static T* open(std::string_view templatePath, PanelEntrance entrance, Args&&... args) {
        GameObject* root = instantiate(templatePath, entrance);
        return root ? root->addComponent<T>(std::forward<Args>(args)...) : nullptr;
    }
};

}  // namespace brv
