/*
 * Hides itself on start unless the hint is due, and on a tap records that in Cookie, which start()
 * reads at the next opening.
 */
#include "ui/league/CanSeeTeamInfoHint.hpp"

#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

void CanSeeTeamInfoHint::awake() {
    if (auto* btn = gameObject().getComponent<UiButton>())
        btn->onClick.connect(this, [this] { onClick(); });
}

void CanSeeTeamInfoHint::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    // With the hint untapped, round 7 hides it and round 8 keeps it.
    if (Cookie::teamInfoHint() || !career || career->round < kFirstWeek)
        gameObject().setActive(false);
}

void CanSeeTeamInfoHint::onClick() {
    Cookie::setTeamInfoHint(true);
    gameObject().setActive(false);
}

}  // namespace brv
