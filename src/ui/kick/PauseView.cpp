/*
 * Handles the ways out of a paused kick. Each button handler passes the _hiding flag first, so the
 * first choice wins and later taps do nothing. Resume destroys the screen at once; the menu and
 * retry go through leave, which hides it, and then act after a short delay; skipping destroys it
 * and loads the career scene after its own delay. The delayed actions capture nothing, so they do
 * not depend on the screen still being there.
 */
#include "ui/kick/PauseView.hpp"

#include "base/log/Log.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/time/DelayCall.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartAcademyCommand.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

namespace {
constexpr const char* kBtns = "Panel/btns/";

void restart() {
    if (GameSession::mode != GameMode::CHALLANGE) {
        StartAcademyCommand().excute();
        return;
    }
    // A level with no data falls back to page 1.
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    StartChallengeCommand().excute(level ? level->page() : 1);
}
}  // namespace

PauseView* PauseView::create() {
    return ScreenTemplate::open<PauseView>(kTemplate, PanelEntrance::None);
}

void PauseView::awake() {
    const std::string btns = kBtns;
    bindButton(*this, btns + "resumeBtn", &PauseView::onResume);
    bindButton(*this, btns + "menuBtn", &PauseView::onMainMenu);
    bindButton(*this, btns + "replayBtn", &PauseView::onRetry);
    bindButton(*this, btns + "skipBtn", &PauseView::onSkipTuto);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onResume(); };
}

void PauseView::start() {
    const bool challenge = GameSession::mode == GameMode::CHALLANGE;
    const std::string btns = kBtns;
    // Skip and replay are never offered together: a challenge shows skip, any other mode shows
    // replay.
    if (GameObject* skip = UiPath::find(gameObject(), btns + "skipBtn")) skip->setActive(challenge);
    if (GameObject* retry = UiPath::find(gameObject(), btns + "replayBtn"))
        retry->setActive(!challenge);
}

void PauseView::onResume() {
    if (_hiding) return;
    _hiding = true;
    engine().setTimeScale(1.0f);
    engine().destroy(&gameObject());
}

bool PauseView::leave() {
    if (_hiding) return false;
    _hiding = true;
    // The clock has to run again before the callers queue their delayed load, since the menu delay
    // is counted in game time and would not pass at scale 0.
    engine().setTimeScale(1.0f);
    UiCanvas::setInput(&gameObject(), false);
    stopAllRoutines();
    gameObject().setActive(false);
    StageLoading::create("");
    return true;
}

void PauseView::onMainMenu() {
    if (!leave()) return;
    DelayCall::call([] { Engine::current().loadScene(kStartScene); }, kMenuDelay);
}

void PauseView::onRetry() {
    if (!leave()) return;
    DelayCall::call(restart, kRetryDelay);
}

void PauseView::onSkipTuto() {
    if (_hiding) return;
    _hiding = true;
    engine().setTimeScale(1.0f);
    log::info("skip_tuto no_set_action");  // the analytics event
    UiSound::click();
    // The advert is asked for only when the player's save does not have adverts turned off.
    if (!Cookie::noAds()) AdMediationService::Instance()->ShowInterstitial(nullptr);
    engine().destroy(&gameObject());
    // The career set-up starts when the career scene finds no career.
    DelayCall::call(
        [] {
            // The career data is cleared before the load, because the career scene decides on the
            // set-up by finding no career.
            CookieForLeague::clearCurrentLeagueData();
            Engine::current().loadScene(kLeagueScene);
        },
        kSkipTutoDelay);
}

}  // namespace brv
