/*
 * Draws a row that holds a club or a league and reports a tap on it as text. The type of the row's
 * data decides what happens: a club is tried first, then a league. value() makes the text that
 * onClickRender hands to the nearest picker above.
 */
#include "ui/pickers/TextRender.hpp"

#include "data/tables/league/LeagueVO.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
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
        if (label) label->setText(NationNames::ofTeam(**club));
        const NationVO* nation = NationConfProxy::instance().getNationByID((*club)->nationID);
        // A club by its crest, a national team by its flag.
        bool national = (*club)->isNationalTeam();
        // A national team whose nation is not found gets an empty picture, which hides the icon
        // below.
        std::string picture = national ? (nation ? nation->icon() : std::string())
                                       : "crests/" + std::to_string((*club)->id);
        if (GameObject* icon = UiPath::find(gameObject(), "icon")) {
            // Set both ways, so that a row given another club can show an icon that was hidden
            // before.
            icon->setActive(!picture.empty());
            if (auto* image = icon->getComponent<UiImage>(); image && !picture.empty())
                image->setSource(picture);
            // Also set to false for a crest, or a row that showed a national team before would
            // keep the flag state.
            if (auto* e = icon->getComponent<UiElement>()) e->set("flag", national);
        }
    } else if (const auto* league = dataAs<LeagueVO>()) {
        if (label) label->setText(league->name);
    }
}

void TextRender::onClickRender() {
    ARender::onClickRender();
    if (IChooseLeagueOrTeam* picker = IChooseLeagueOrTeam::nearest(gameObject()))
        picker->onSelectTeamOrLeague(value());
    // The mark does not depend on a picker being found above.
    if (GameObject* mark = UiPath::find(gameObject(), "selected")) mark->setActive(true);
}

}  // namespace brv
