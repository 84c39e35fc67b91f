/*
 * Turns one row's data into what the list shows: refreshView reads the record through player(),
 * writes the line built by textOf, points the crest at the team's image and sets the "mine" flag
 * from isMine. Without data it stops before touching the widgets, and a widget the template lacks
 * is skipped.
 */
#include "ui/league/PlayerHighLightsRender.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/PlayerGoalAndAssitData.hpp"

namespace brv {
namespace {

// The user's own row: his name in the side he plays for in this match.
bool isMine(const PlayerGoalAndAssitData& data) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || data.name != career->myPlayerName) return false;
    const auto& evo = LeagueSession::instance().evo();
    // The session's evo, when there is one, decides the side; otherwise the career's own team is
    // compared.
    return data.team == (evo ? evo->myTeam() : career->myTeam);
}

}  // namespace

const PlayerGoalAndAssitData* PlayerHighLightsRender::player() const {
    return dataAs<PlayerGoalAndAssitData>();
}

std::string PlayerHighLightsRender::textOf(const PlayerGoalAndAssitData& data) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(data.team);
    std::string figures;
    // 2 goals and 1 assist take "playerGA_ga", 0 and 1 take "playerGA_a", 2 and 0 take
    // "playerGA_g". The middle test looks at goals alone, so a row with neither would read as 0
    // assists.
    if (data.goals > 0 && data.assist > 0) {
        figures = LM::getText("playerGA_ga",
                              {data.name, std::to_string(data.goals), std::to_string(data.assist)});
    } else if (data.goals <= 0) {
        figures = LM::getText("playerGA_a", {data.name, std::to_string(data.assist)});
    } else {
        figures = LM::getText("playerGA_g", {data.name, std::to_string(data.goals)});
    }
    return (team ? NationNames::ofTeam(*team) : std::string()) + "   " + figures;
}

void PlayerHighLightsRender::refreshView() {
    ARender::refreshView();
    const PlayerGoalAndAssitData* data = player();
    if (!data) return;
    if (GameObject* icon = gameObject().find("icon")) icon->setActive(false);
    if (GameObject* text = gameObject().find("Text"))
        if (auto* label = text->getComponent<UiText>()) label->setText(textOf(*data));
    if (GameObject* crest = gameObject().find("crest"))
        if (auto* image = crest->getComponent<UiImage>())
            image->setSource("crests/" + std::to_string(data->team));
    // Written on each refresh, false included, so a row given another player's data doesn't stay
    // lit.
    if (auto* element = gameObject().getComponent<UiElement>()) element->set("mine", isMine(*data));
}

}  // namespace brv
