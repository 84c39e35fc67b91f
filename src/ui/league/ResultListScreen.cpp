/*
 * Wires a result screen in one call: the continue button and the back key get the same leave
 * action, then the content object gets a list with the caller's row template.
 */
#include "ui/league/ResultListScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

SimpleVList* ResultListScreen::bind(Component& screen, RenderTemplate rows,
                                    std::string_view continuePath,
                                    const std::function<void()>& leave) {
    GameObject& root = screen.gameObject();
    bindButton(screen, continuePath, leave);
    root.addComponent<BackWhenClickESC>()->callBack = leave;
    GameObject* content = UiPath::find(root, "Panel/list/content");
    // The exits are bound by now, so a screen without the list can still be left.
    if (!content) return nullptr;
    auto* list = content->addComponent<SimpleVList>();
    list->renderTemplate = std::move(rows);
    return list;
}

}  // namespace brv
