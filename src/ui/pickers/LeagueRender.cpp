#include "ui/pickers/LeagueRender.hpp"

#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

std::string LeagueRender::index() const {
    const auto* text = dataAs<std::string>();
    return text ? *text : std::string();
}

void LeagueRender::refreshView() {
    ARender::refreshView();
    // The index as the row's text, shown as the league's name where the tables know it.
    std::string shown = index();
    if (const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(shown))
        shown = league->name;
    if (auto* label = UiPath::get<UiText>(gameObject(), "Text")) label->setText(shown);
}

void LeagueRender::onClickRender() {
    ARender::onClickRender();
    gameObject().sendMessageUpwards(kMessage, index());
}

}  // namespace brv
