/*
 * Runs the hub as a set of rows that each lead to another screen. Opening needs the server clock,
 * because the two cooldown rows compare saved times with it in routines of their own, while the
 * events row is filled once per refresh. Leaving is one-way: the first tap that is accepted blocks
 * the others, the hub slides out, and the next screen is created after the same delay that removes
 * the hub. If that screen can't be opened, a new hub is created instead.
 */
#include "ui/activity/ActivityView.hpp"

#include <cmath>

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/activity/DailyAward.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/events/EventUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/league/CoinKickView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr float kReturnDelay = 0.05f;  // s, for the old hub to be gone before a new one

// The screen a row leads to; one not built yet (null) brings the hub back.
void orHub(bool opened) {
    // The next screen is tried when the old hub is due to be destroyed, so the new hub waits a
    // moment longer. The call has no owner, as the old hub can't be one.
    if (!opened) delayedCall(nullptr, kReturnDelay, [] { ActivityView::create(); });
}

}  // namespace

ActivityView* ActivityView::create() {
    if (!DailyCooldown::serverReady()) {
        ConnectInternetView::create([] {
            // The gate can end without a synchronised clock, so it is asked again here; calling
            // create unchecked would just open the gate once more.
            if (DailyCooldown::serverReady()) {
                ActivityView::create();
            } else if (CookieForLeague::currentLeagueData()) {
                LeagueMainView::create();
            }  // from the title, with no career, the title stays
        });
        return nullptr;
    }
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    // The effects are added here so that hide can later find them among the children and run them.
    // A row absent from the template is skipped.
    for (int row = kDailyAward; row <= kEvents; ++row)
        if (GameObject* face = UiPath::find(*root, part(row, "Panel")))
            face->addComponent<FBSocreRenderEffect>();
    return root->addComponent<ActivityView>();
}

std::string ActivityView::part(int row, const char* path) {
    return std::string(kRows) + "/" + kRowNames[row] + "/" + path;
}

void ActivityView::awake() {
    for (int row = kDailyAward; row <= kEvents; ++row)
        bindButton(*this, part(row, "Panel"), [this, row] { onClickRender(row); });
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;  // leaving is taken once anyway
    back->callBack = [this] { close(); };
}

void ActivityView::start() { refreshView(); }

void ActivityView::refreshView() {
    UiPath::setText(gameObject(), part(kDailyAward, "Panel/nameTxt"), LM::getText("dailyAward"));
    startCountDown(kDailyAward, _corForDailyAward, &LeagueStatusVO::lastGotDailyAwardTime,
                   "canGetAward");
    UiPath::setText(gameObject(), part(kCoinKick, "Panel/nameTxt"), LM::getText("coinKick"));
    startCountDown(kCoinKick, _corForCoinKick, &LeagueStatusVO::lastTrainTime, "ready");
    refreshEvents();
}

void ActivityView::startCountDown(int row, int& routine, double LeagueStatusVO::*last,
                                  const char* readyKey) {
    // A second refresh must stop the running countdown first, or two loops would write to the same
    // label. A negative number means none was started yet.
    if (routine >= 0) stopRoutine(routine);
    routine = startRoutine(countDown(row, last, readyKey));
}

Routine ActivityView::countDown(int row, double LeagueStatusVO::*last, const char* readyKey) {
    // The row starts as not ready, even if its wait is already over; the loop then breaks on its
    // first pass and the marker is lit below.
    setReady(row, false);
    const std::string label = part(row, "Panel/time/timeTxt");
    for (;;) {
        // The career is fetched again on each tick, so no reference to it is held across the wait.
        const auto& career = CookieForLeague::currentLeagueData();
        if (!career) {
            log::error("the activity hub without a loaded career");
            co_return;
        }
        const double now = DailyCooldown::serverNow();
        // The saved time is settled against the same now that remaining uses, and before it is
        // read there; keep this order.
        DailyCooldown::settle((*career).*last, now);
        const double left = DailyCooldown::remaining((*career).*last, now);
        if (left <= 0.0) break;
        // Fractions are cut off: 2.5 s left shows as 2, and the last 0.4 s shows as 0 while the
        // row is still not ready.
        UiPath::setText(gameObject(), label,
                        TimeUtil::GetTimeString(static_cast<int64_t>(std::trunc(left))));
        co_await seconds(kTickSeconds);
    }
    // The routine ends after this, so a new cooldown is counted only after another refreshView.
    UiPath::setText(gameObject(), label, LM::getText(readyKey));
    setReady(row, true);
}

void ActivityView::refreshEvents() {
    UiPath::setText(gameObject(), part(kEvents, "Panel/nameTxt"), LM::getText("events"));
    setReady(kEvents, EventUtil::haveEvent());
    const std::string label = part(kEvents, "Panel/time/timeTxt");
    const int waiting = EventUtil::eventNum();
    if (waiting > 0) {
        UiPath::setText(gameObject(), label, LM::getText("eventsNum_", {std::to_string(waiting)}));
        return;
    }
    UiPath::setText(gameObject(), label, LM::getText("noEvent"));
    if (auto* text = UiPath::get<UiText>(gameObject(), label)) text->setColor(kWhite);
}

void ActivityView::setReady(int row, bool ready) {
    GameObject* marker = UiPath::find(gameObject(), part(row, "Panel/go"));
    if (!marker) return;
    if (auto* element = marker->getComponent<UiElement>()) element->set("playing", ready);
    if (ready) return;
    if (auto* image = marker->getComponent<UiImage>()) image->setColor(kNotReadyTint);
}

void ActivityView::onClickRender(int dex) {
    if (_leaving) return;
    UiSound::click();
    // The refusals come before any leaving, because hide can't be undone. At level 9 the events
    // row only shows the hint and the hub stays usable; at level 10 it opens.
    if (dex == kEvents && ExpUtil::currentLevel() < kEventLevel) {
        GameHint::create(LM::getText("eventLevelNeed", {std::to_string(kEventLevel)}), kRed);
        return;
    }
    if (dex == kDailyAward && !DailyAward::available()) {
        GameHint::create(LM::getText("getAfterCDDown"), kRed);
        return;
    }
    // The coin kick isn't held back here by its cooldown, unlike the daily award above.
    switch (dex) {
        case kDailyAward:
            leaveThen([] { orHub(DailyAwardView::create(false) != nullptr); });
            return;
        case kCoinKick:
            leaveThen([] { orHub(CoinKickView::create() != nullptr); });
            return;
        case kEvents:
            leaveThen([] { orHub(EventView::open()); });
            return;
        default:
            hide();
    }
}

void ActivityView::close() {
    if (_leaving) return;
    UiSound::click();
    leaveThen([] { LeagueMainView::create(); });
}

// Callers must check _leaving first: hide ignores a second call, but the next screen would still
// be booked twice. next is a plain function pointer, so it can't capture the hub, which is due to
// be destroyed after the same delay.
void ActivityView::leaveThen(void (*next)()) {
    hide();
    delayedCall(nullptr, hideDuration, next);
}

void ActivityView::hide() {
    if (_leaving) return;
    _leaving = true;
    GameObject& root = gameObject();
    // Input goes off before the slide starts, so the moving rows take no more taps.
    UiCanvas::setInput(&root, false);
    for (auto* slide : root.getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* row : root.getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    if (auto* list = UiPath::get<UiScrollView>(root, "Panel/list"))
        list->setNormalizedPosition({0.0f, 0.0f});
    engine().destroy(&root, hideDuration);
    LeagueSession::instance().slidingUI();
}

}  // namespace brv
