/*
 * Draws one MatchResult as a list row, both sides in one loop, and marks the player's own match.
 * The row is for reading only, as awake turns clicking off.
 */
#include "ui/league/AllMatchResultRender.hpp"

#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/reward/MatchRewards.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {

void AllMatchResultRender::awake() {
    ARender::awake();
    canClick = false;
    // AllMatchResultView::close collects these effects from its children and hides the rows
    // through them.
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
}

void AllMatchResultRender::refreshView() {
    ARender::refreshView();
    // A row without a MatchResult keeps whatever it showed before.
    const auto* result = dataAs<MatchResult>();
    if (!result) return;
    const GameObject& row = gameObject();
    for (int side = 1; side <= 2; ++side) {
        int team = side == 1 ? result->team1 : result->team2;
        // Side 1 writes team1's name, goals and crest under Panel/info/team1Icon/, side 2 writes
        // team2's under team2Icon/.
        std::string path = "Panel/info/team" + std::to_string(side) + "Icon/";
        if (auto* name = UiPath::get<UiText>(row, path + "nameTxt"))
            name->setText(MatchDayInfo::teamName(team));
        if (auto* goals = UiPath::get<UiText>(row, path + "goalTxt"))
            goals->setText(std::to_string(side == 1 ? result->team1Goals : result->team2Goals));
        if (auto* crest = UiPath::get<UiImage>(row, path + "crest"))
            crest->setSource(MatchDayInfo::crest(team));
    }
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a loaded career no row is marked. The flag is written when false as well, so a row
    // that is given another match loses an earlier mark.
    bool mine = career && MatchRewards::playerSide(*result, *career) != 0;
    if (auto* panel = UiPath::get<UiElement>(row, "Panel")) panel->set("mine", mine);
}

}  // namespace brv
