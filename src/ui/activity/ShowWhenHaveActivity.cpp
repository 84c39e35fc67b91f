/*
 * Polls the daily award, the coin kick and the events, and shows the answer as the alpha of this
 * object's UiElement, either 1 or 0. The award and the kick share one test, which is given the
 * career field holding their last time.
 */
#include "ui/activity/ShowWhenHaveActivity.hpp"

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/events/EventUtil.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {
namespace {

// The activity stamped in that field of the career is ready on the synchronised clock, after
// the career's quiet first rounds.
bool ready(double LeagueStatusVO::*last) {
    if (!DailyCooldown::serverReady()) return false;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    // In season 1, round 3 is still quiet and round 4 is not; from season 2 on the round no longer
    // matters.
    if (career->season == 1 && career->round <= ShowWhenHaveActivity::kQuietRounds) return false;
    return DailyCooldown::available((*career).*last, DailyCooldown::serverNow());
}

}  // namespace

bool ShowWhenHaveActivity::haveDailyAward() {
    return ready(&LeagueStatusVO::lastGotDailyAwardTime);
}

bool ShowWhenHaveActivity::haveCoinKick() { return ready(&LeagueStatusVO::lastTrainTime); }

void ShowWhenHaveActivity::awake() {
    // Without a UiElement the polling still runs, but it has nothing to light.
    _fadeGroup = gameObject().getComponent<UiElement>();
    if (_fadeGroup) _fadeGroup->setAlpha(0.0f);
}

void ShowWhenHaveActivity::start() { startRoutine(looking()); }

Routine ShowWhenHaveActivity::looking() {
    co_await seconds(kFirstLook);
    for (;;) {
        refresh();
        co_await seconds(kLookEvery);
    }
}

void ShowWhenHaveActivity::refresh() {
    // The event check does not pass through ready, so the quiet rounds do not apply to it here.
    const bool lit = haveCoinKick() || haveDailyAward() || EventUtil::haveEvent();
    if (UiElement* group = _fadeGroup.get()) group->setAlpha(lit ? 1.0f : 0.0f);
}

}  // namespace brv
