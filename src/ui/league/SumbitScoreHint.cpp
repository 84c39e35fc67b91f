/*
 * Decides once, in start(), whether its object is visible; onClick() sets the stored flag that
 * makes wanted() answer no from then on.
 */
#include "ui/league/SumbitScoreHint.hpp"

#include "career/standings/StatisticsUtil.hpp"
#include "career/standings/TotalLeagueRecordInfo.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

bool SumbitScoreHint::wanted() {
    if (Cookie::submitScoreHint()) return false;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    // A first season without goals stays hidden, while season 2 qualifies even with none.
    return career->season > 1 || StatisticsUtil::getTotalRecordInfo().goals > 0;
}

void SumbitScoreHint::start() { gameObject().setActive(wanted()); }

void SumbitScoreHint::onClick() {
    Cookie::setSubmitScoreHint(true);
    gameObject().setActive(false);
}

}  // namespace brv
