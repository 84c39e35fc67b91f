#include "ui/pickers/TextRender.hpp"

#include "data/tables/league/LeagueVO.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/IChooseLeagueOrTeam.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

void TextRender::start() {
    for (const char* part : {"icon", "selected"})
        if (GameObject* o = UiPath::find(gameObject(), part)) o->setActive(false);
}

std::string TextRender::value() const {
    if (const auto* club = dataAs<TeamsConfigProxy::TeamPtr>(); club && *club)
        return std::to_string((*club)->id);
    if (const auto* league = dataAs<LeagueVO>()) return league->index;
    return {};
}

void TextRender::refreshView() {
    ARender::refreshView();
    auto* label = UiPath::get<UiText>(gameObject(), "Text");
    if (const auto* club = dataAs<TeamsConfigProxy::TeamPtr>(); club && *club) {
        if (label) label->setText((*club)->name);
        const NationVO* nation = NationConfProxy::instance().getNationByID((*club)->nationID);
        bool flagged = nation && (*club)->isNationalTeam();
        if (GameObject* icon = UiPath::find(gameObject(), "icon")) {
            icon->setActive(flagged);
            if (auto* flag = icon->getComponent<UiImage>(); flag && flagged)
                flag->setSource(nation->icon());
        }
    } else if (const auto* league = dataAs<LeagueVO>()) {
        if (label) label->setText(league->name);
    }
}

void TextRender::onClickRender() {
    ARender::onClickRender();
    if (IChooseLeagueOrTeam* picker = IChooseLeagueOrTeam::nearest(gameObject()))
        picker->onSelectTeamOrLeague(value());
    if (GameObject* mark = UiPath::find(gameObject(), "selected")) mark->setActive(true);
}

}  // namespace brv
