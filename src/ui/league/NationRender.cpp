/*
 * Draws a nation into its list row and passes a selected one up to the enclosing ChooseNationView;
 * with no nation bound, the icon and text are left untouched here and a selection does nothing.
 */
#include "ui/league/NationRender.hpp"

#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

void NationRender::refreshView() {
    ARender::refreshView();
    const NationVO* n = nation();
    if (!n) return;
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "icon")) icon->setSource(n->icon());
    if (auto* label = UiPath::get<UiText>(gameObject(), "Text"))
        label->setText(NationNames::of(*n));
}

void NationRender::onSelect() {
    const NationVO* n = nation();
    if (!n) return;
    if (auto* view = gameObject().getComponentInParent<ChooseNationView>()) view->onSelectTeam(*n);
}

}  // namespace brv
