/*
 * Waits in a routine for the session's isEnd, then chooses one way on: the replay offer, a rewind
 * offer or a plain wait. The offer's fill bar and the plain wait both end in onLoadingComplete,
 * which has the referee run the result flow. A tap on the replay button takes over from that path
 * by raising _isInReplayProcess, and the kick scene is loaded again as a replay. Where a rewind
 * screen cannot be opened, the flow runs at once.
 */
#include "kick/referee/TouchToContinue.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/referee/AttemptRecording.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv {

namespace {
constexpr float kEmptyAfterLoss = 1.5f;  // s the unused fill takes to empty after a loss

const LevelData* level() {
    return LevelManager::instance().getDataByLevel(GameSession::level()).get();
}

void endNow() {
    // quickEnd does nothing once the flow has run, so several paths may end here.
    if (CheckIsGameOver* referee = CheckIsGameOver::instance) referee->quickEnd();
}

bool rewardedAdLoaded() { return AdMediationService::Instance()->IsRewardedAdLoaded(); }
}  // namespace

void TouchToContinue::awake() {
    // A panel already set in ui is kept; either way it stays hidden until showRecoder.
    if (!ui) buildUi();
    if (GameObject* offer = ui.get()) offer->setActive(false);
}

void TouchToContinue::buildUi() {
    if (!engine().ui().hasTemplate(kTemplate)) return;
    GameObject* offer = UiElement::instantiate(kTemplate);
    if (!offer) return;
    ui = offer;
    // The kick scene's overlays fill their own labels from the language table.
    if (GameObject* caption = offer->find("Panel/caption"))
        if (auto* text = caption->getComponent<UiText>()) text->setText(LM::getText(kCaptionKey));
    if (GameObject* btn = offer->find("Panel/replayBtn"))
        if (auto* button = btn->getComponent<UiButton>())
            button->onClick.connect(this, [this] { onReplay(); });
}

void TouchToContinue::start() {
    if (!GameSession::isReplay) startRoutine(checkEnd());
}

Routine TouchToContinue::checkEnd() {
    auto decided = [] { return GameSession::instance && GameSession::instance->isEnd; };
    co_await until(decided);
    co_await seconds(kAfterEnd);
    _startTime = engine().clock().time;
    GameSession* session = GameSession::instance;
    // Read again after the waits, since the session may have gone in the meantime.
    if (!session) co_return;
    const bool league = GameSession::mode == GameMode::LEAGUE;
    if (GameSession::mode == GameMode::ACADEMY && session->life() <= 0) {
        endAcademyRun();
        co_return;
    }
    // Only a lost career attempt passes this block. A won career shot with a long enough recording
    // gets the offer; the rest wait 1.75 s after a win or 1.35 s otherwise.
    if (!(league && session->isLose())) {
        if (offersReplay())
            showRecoder();
        else
            waitThenComplete(session->isWin() ? kWonWait : kLostWait);
        co_return;
    }
    const LevelData* l = level();
    openRewind(l && l->isDribble());
}

bool TouchToContinue::offersReplay() const {
    const GameSession* session = GameSession::instance;
    const LevelData* l = level();
    // Passes and dribbles are left out here just as handToMatch stores no replay for them.
    return GameSession::mode == GameMode::LEAGUE && session && session->isWin() &&
           AttemptRecording::current().frames() > kReplayFrames && l && !l->isPassOrDribble();
}

void TouchToContinue::endAcademyRun() {
    KickSceneScreens& screens = KickSceneScreens::current();
    if (!LeagueSession::instance().isPracticeForCoinKick) {
        if (!screens.openRewind()) endNow();
        return;
    }
    // The order matters: the advert screen is opened only with an advert loaded and a rewind left.
    // A retryTime of 0 or 1 may still get it, 2 goes straight to the result.
    if (rewardedAdLoaded() && GameSession::retryTime < kAdRewinds && screens.openRewindByAds())
        return;
    endNow();
}

void TouchToContinue::openRewind(bool dribble) {
    // Captures nothing, so the delayed call can run it after this method has returned. The
    // fallback keeps the scene from waiting on a screen that did not open.
    auto offer = [] {
        if (!KickSceneScreens::current().openRewind()) endNow();
    };
    if (dribble)
        _tween = delayedCall(this, kDribbleRewind, offer);
    else
        offer();
}

void TouchToContinue::showRecoder() {
    if (GameObject* offer = ui.get()) offer->setActive(true);
    fill(0.0f, 1.0f, kOfferTime);
}

void TouchToContinue::unShowRecoder() {
    if (GameObject* offer = ui.get()) offer->setActive(false);
}

void TouchToContinue::startLoading() {
    const GameSession* session = GameSession::instance;
    const bool won = session && session->isWin();
    fill(0.0f, won ? 1.0f : 0.0f, won ? kOfferTime : kEmptyAfterLoss);
}

void TouchToContinue::setFill(float amount) {
    GameObject* offer = ui.get();
    GameObject* bar = offer ? offer->find("Panel/loading") : nullptr;
    if (auto* image = bar ? bar->getComponent<UiImage>() : nullptr) image->setFillAmount(amount);
}

void TouchToContinue::fill(float from, float to, float seconds) {
    setFill(from);
    // The tween is also the timer of the flow: setFill does nothing without a panel, but the
    // completion still comes after the given seconds.
    _tween = tweenFromTo<float>(this, from, to, seconds, [this](float f) { setFill(f); })
                 .ease(Ease::Linear)
                 .onComplete([this] { onLoadingComplete(); });
}

void TouchToContinue::waitThenComplete(float seconds) {
    _tween = delayedCall(this, seconds, [this] { onLoadingComplete(); });
}

void TouchToContinue::onLoadingComplete() {
    // Once a replay has been asked for, the replay's scene load takes the place of the result
    // flow.
    if (_isInReplayProcess) return;
    unShowRecoder();
    endNow();
}

void TouchToContinue::onReplay() {
    if (_isInReplayProcess || engine().clock().timeScale != 1.0f) return;
    // With the decision at 10.0 s, a tap at 10.2 is ignored and one at 10.4 is taken.
    if (engine().clock().time - _startTime <= kReplayNotBefore) return;
    // Raised before the tween is killed and the routine started, so a second tap cannot start
    // another load.
    _isInReplayProcess = true;
    _tween.kill();
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->btnClickSound);
    startRoutine(GoReplayScene());
}

Routine TouchToContinue::GoReplayScene() {
    // The replay continues the result flow with this attempt's session.
    GameSession::keepForReplay();
    for (GameObject* cam : engine().findAllWithTag("EffectCamera")) cam->setActive(false);
    KickSceneScreens::current().openLoading();
    co_await seconds(kLoadAfter);
    co_await endOfFrame();
    // Raised only after the waits, right before the load, so the finished scene does not run its
    // last frames as a replay.
    GameSession::isReplay = true;
    engine().loadScene(KickSceneEntry::kKickScene);
}

}  // namespace brv
