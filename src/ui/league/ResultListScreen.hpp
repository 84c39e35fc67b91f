#pragma once
// What the screens after a round share: the list of rows at "Panel/list/content" and a continue
// button that, like the back key, leaves the screen.

#include <functional>
#include <string_view>

#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

class Component;

class ResultListScreen {
public:
    // Puts the list on the screen's content and binds continue and the back key to leave;
    // returns the list, null when the template lacks it.
    static SimpleVList* bind(Component& screen, RenderTemplate rows, std::string_view continuePath,
                             const std::function<void()>& leave);
};

}  // namespace brv
