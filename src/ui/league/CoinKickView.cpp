/*
 * Runs the entry screen of the coin kick: it shows the cooldown, starts a real or a practice run,
 * and leads back out. A routine begun in start() calls refresh() every kTickSeconds to keep the
 * timer text, the image and the play button in step with CoinKickCooldown. play() and a confirmed
 * practice() meet in startRun(), close() takes the way back, and both go through hide(), the one
 * place that sets _leaving. The callers test _leaving first, since hide() itself does not.
 */
#include "ui/league/CoinKickView.hpp"

#include <cmath>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/coinkick/CoinKickCooldown.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/StartAcademyCommand.hpp"
#include "ui/academy/CoinKickLeaderboard.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {
constexpr const char* kStartScene = "StartScene";

// Refreshes before the first wait, so the timer is filled in without a tick's delay.
Routine ticking(CoinKickView* view) {
    for (;;) {
        view->refresh();
        co_await seconds(CoinKickView::kTickSeconds);
    }
}

// The effect is added when the part lacks one, so it can slide out even without an entrance
// effect.
void slideOut(GameObject* part, SlideDirection direction) {
    if (!part) return;
    auto* slide = part->getComponent<UISlideEffect>();
    if (!slide) slide = part->addComponent<UISlideEffect>();
    slide->hide(direction, false);
}
}  // namespace

CoinKickView* CoinKickView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    if (GameObject* bottom = UiPath::find(*root, "bottom")) {
        auto* slide = bottom->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::bottomToTop;
    }
    return root->addComponent<CoinKickView>();
}

void CoinKickView::awake() {
    bindButton(*this, "Panel/playBtn", &CoinKickView::play);
    bindButton(*this, "Panel/practiceBtn", &CoinKickView::practice);
    bindButton(*this, "bottom/leaderboardBtn", &CoinKickView::leaderboard);
    bindButton(*this, "bottom/closeBtn", &CoinKickView::close);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void CoinKickView::start() {
    if (auto* best = UiPath::get<UiText>(gameObject(), "Panel/bestTxt")) {
        // Without a career the best shown is 0.
        const auto& career = CookieForLeague::currentLeagueData();
        best->setText(
            LM::getText("coinKickBest", std::to_string(career ? career->bestTrainGoals : 0)));
    }
    startRoutine(ticking(this));
}

void CoinKickView::refresh() {
    const double left = CoinKickCooldown::remaining();
    const bool ready = left <= 0.0;
    const GameObject& root = gameObject();
    // ceil rounds the rest up: 59.2 s counts as 60 and 0.3 s as 1, so the time does not reach zero
    // while the button is still locked.
    if (auto* time = UiPath::get<UiText>(root, "Panel/timeTxt"))
        time->setText(ready ? LM::getText("ready")
                            : TimeUtil::GetTimeString(static_cast<int64_t>(std::ceil(left))));
    if (auto* image = UiPath::get<UiImage>(root, "Panel/TimeImage"))
        image->setSource(ready ? kTimeActive : kTimeInactive);
    if (auto* playBtn = UiPath::get<UiButton>(root, "Panel/playBtn"))
        playBtn->setInteractable(ready);
}

void CoinKickView::play() {
    // The cooldown is read again here because the button's state is only as fresh as the last
    // tick.
    if (_leaving || !CoinKickCooldown::isReady()) return;
    startRun(false);
}

void CoinKickView::practice() {
    if (_leaving) return;
    UiSound::click();
    // The alert's callback may run after this view is gone, so it holds a Handle and tests it.
    // _leaving is not set yet, which is why confirmPractice() checks it again.
    Handle<CoinKickView> self(this);
    Alert::create(
        LM::getText("noSPointAlert"),
        [self] {
            if (CoinKickView* view = self.get()) view->confirmPractice();
        },
        nullptr, true);
}

void CoinKickView::confirmPractice() {
    if (_leaving) return;
    startRun(true);
}

void CoinKickView::startRun(bool isPractice) {
    hide(false);
    // The call captures just the flag, so it does not need the view. The flag is written for both
    // kinds of run, so a real run clears what an earlier practice left.
    delayedCall(nullptr, kLeaveDelay, [isPractice] {
        LeagueSession::instance().isPracticeForCoinKick = isPractice;
        StartAcademyCommand().excute();
    });
}

void CoinKickView::leaderboard() { CoinKickLeaderboard::show(*this, _wait); }

void CoinKickView::close() {
    if (_leaving) return;
    UiSound::click();
    hide(true);
    // The delayed call is given no owner, so the root is held by Handle and tested before the
    // destroy.
    Handle<GameObject> root(&gameObject());
    delayedCall(nullptr, kLeaveDelay, [root] {
        // The academy entered from the title has no career, so no activity or career hub to go
        // back to: the title again.
        if (CookieForLeague::currentLeagueData()) {
            ActivityView::create();  // or the gate, which leads on by itself
        } else {
            Engine::current().loadScene(kStartScene);
        }
        if (GameObject* r = root.get()) Engine::current().destroy(r);
    });
}

void CoinKickView::hide(bool isBack) {
    _leaving = true;
    UiCanvas::setInput(&gameObject(), false);
    const GameObject& root = gameObject();
    if (GameObject* bottom = UiPath::find(root, "bottom")) {
        // create() gave this part its effect; without one it stays where it is.
        auto* slide = bottom->getComponent<UISlideEffect>();
        if (slide) slide->hide(false);
    }
    slideOut(UiPath::find(root, "Panel"),
             isBack ? SlideDirection::rightToLeft : SlideDirection::leftToRight);
    LeagueSession::instance().slidingUI();
}

}  // namespace brv
