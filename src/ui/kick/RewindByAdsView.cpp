/*
 * Offers another try in return for a rewarded advert while the countdown from RewindScreen runs.
 * Two flags guide it: _watching lets one advert start, and _destroyed marks the offer as over,
 * whether by giving up or by the object being destroyed. Both advert paths go through watchFor and
 * differ only in the event name and in what the reward does.
 */
#include "ui/kick/RewindByAdsView.hpp"

#include "base/log/Log.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

RewindByAdsView* RewindByAdsView::create() {
    if (instance()) return nullptr;
    return ScreenTemplate::open<RewindByAdsView>(kTemplate, PanelEntrance::None);
}

void RewindByAdsView::awake() {
    instance_.set(this);
    // The base finds the slider here, which the countdown in start then drives.
    RewindScreen::awake();
    // The practice run's button; a league kick's would show in its place.
    bindButton(*this, "Panel/btns/adsBtn", [this] {
        if (GameSession::mode == GameMode::LEAGUE)
            tryAgainForLeague();
        else
            tryAgainForAcademy();
    });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void RewindByAdsView::start() { startCountdown(kFirstDelay); }

void RewindByAdsView::onDestroy() {
    _destroyed = true;
    RewindScreen::onDestroy();
    instance_.clearIf(this);
}

void RewindByAdsView::watchFor(const char* event, std::function<void()> reward) {
    // The flag is set only after this test, so a tap with no advert ready leaves the bar running
    // and the button usable.
    if (_destroyed || _watching || !ShowAwardADCommand::haveRewardAds()) return;
    _watching = true;  // one advert, one reward, however often the button is tapped
    // Logged before the count goes up, so the first rewind is logged as 0; RewindView logs after
    // counting and would write 1.
    log::info("{} {}", event, GameSession::retryTime);  // the analytics event
    stopCountdown();
    UiSound::click();
    Handle<RewindByAdsView> self(this);
    ShowAwardADCommand::excute(
        [self, reward = std::move(reward)] {
            // The advert can end after this object is gone, so the handle is tested before the
            // flag is read through it.
            if (!self || self->_destroyed) return;
            ++GameSession::retryTime;
            reward();
        },
        0.0f);
}

void RewindByAdsView::tryAgainForAcademy() {
    watchFor("rewindForAcademyByAds", [] {
        if (GameSession* session = GameSession::instance) session->setLife(GameSession::maxLife());
        KickSceneEntry::loadNow();
    });
}

void RewindByAdsView::tryAgainForLeague() {
    watchFor("rewindForLeagueByAds",
             [] { KickSceneEntry::loadBehindOverlay(kLeagueLoadDelay, false); });
}

void RewindByAdsView::onCancel() {
    // The cancel button, the back key and the full bar all come here; the flag lets only the first
    // end the attempt.
    if (_destroyed) return;
    _destroyed = true;
    stopCountdown();
    engine().destroy(&gameObject());
    endAttempt();
}

}  // namespace brv
