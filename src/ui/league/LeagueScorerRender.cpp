/*
 * Fills one row of a scorer or assister board. refreshView() draws both kinds the same way:
 * entry() supplies the shared name and team, and count() the number that fits the kind of data.
 */
#include "ui/league/LeagueScorerRender.hpp"

#include "career/standings/PlayerAssitVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {

void LeagueScorerRender::awake() {
    ARender::awake();
    canClick = false;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
}

// An assister is handed back as its PlayerScoreVO base, so callers need not know which board they
// are on.
const PlayerScoreVO* LeagueScorerRender::entry() const {
    if (const auto* assister = dataAs<PlayerAssitVO>()) return assister;
    return dataAs<PlayerScoreVO>();
}

int LeagueScorerRender::count() const {
    // Tested before the scorer type because an assister entry has a scorer part too, and its
    // assists are what must show.
    if (const auto* assister = dataAs<PlayerAssitVO>()) return assister->assits;
    const auto* scorer = dataAs<PlayerScoreVO>();
    return scorer ? scorer->goals : 0;
}

void LeagueScorerRender::refreshView() {
    ARender::refreshView();
    const PlayerScoreVO* p = entry();
    if (!p) return;
    auto team = TeamsConfigProxy::instance().getTeamVOByID(p->team);
    // renderOrder counts from zero, so the first row shows 1.
    setText("Panel/orderTxt", std::to_string(renderOrder + 1));
    setText("Panel/teamTxt", team ? NationNames::ofTeam(*team) : std::string());
    setText("Panel/nameTxt", p->name);
    setText("Panel/scoreTxt", std::to_string(count()));
    // Sets one sprite or the other on each refresh, so a row given another entry does not keep the
    // user's marker.
    if (auto* image = UiPath::get<UiImage>(gameObject(), kMarker))
        image->setSource(p->isPlayer ? enabledSprite : disabledSprite);
    if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel"))
        panel->set("mine", p->isPlayer);
}

void LeagueScorerRender::setText(const char* path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

}  // namespace brv
