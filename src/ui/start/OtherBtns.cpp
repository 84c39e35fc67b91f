/*
 * Binds the small buttons of the title screen and lets each act until the row is hidden. The
 * language and replay buttons share leavePageFor, which starts the page's exit, waits, opens the
 * next screen and then destroys the page. The flag _isHide is set once by hideNow and tested by
 * every tap handler, so a second tap during the wait cannot open another screen.
 */
#include "ui/start/OtherBtns.hpp"

#include "data/config/GameConfig.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"
#include "framework/sound/PreferenceKeyNames.hpp"
#include "framework/sound/SoundManager.hpp"
#include "ui/league/HideWhenGPlayReady.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

void OtherBtns::awake() {
    for (const char* name : {"soundBtnOn", "soundBtnOff"})
        bindButton(*this, name, &OtherBtns::toggleSound);
    bindButton(*this, "langBtn", &OtherBtns::goChooseLang);
    bindButton(*this, "replayBtn", &OtherBtns::onReplay);
    bindButton(*this, "gplayBtn", &OtherBtns::onGPlay);
    // Signing in is all the button does: it goes once the player is signed in.
    if (GameObject* gplay = UiPath::find(gameObject(), "gplayBtn"))
        gplay->addComponent<HideWhenGPlayReady>();
    bindButton(*this, "likeBtn", &OtherBtns::like);
    bindButton(*this, "removeAdsBtn", &OtherBtns::onRemoveAds);
}

bool OtherBtns::soundOn() const {
    Settings& store = engine().settings();
    // A missing key counts as on, so the first toggle on a fresh device stores 0.
    return !store.hasKey(PreferenceKeyNames::soundOn) ||
           store.getInt(PreferenceKeyNames::soundOn) == 1;
}

void OtherBtns::refreshView() {
    bool on = soundOn();
    if (GameObject* b = UiPath::find(gameObject(), "soundBtnOn")) b->setActive(on);
    if (GameObject* b = UiPath::find(gameObject(), "soundBtnOff")) b->setActive(!on);
}

void OtherBtns::toggleSound() {
    if (_isHide) return;
    engine().settings().setInt(PreferenceKeyNames::soundOn, soundOn() ? 0 : 1);
    // Called after the new value is stored, so that the sound manager refreshes against the
    // current setting.
    if (SoundManager* sound = SoundManager::instance()) sound->refresh();
    UiSound::click();
    refreshView();
}

void OtherBtns::leavePageFor(std::function<void()> open) {
    UiSound::click();
    if (StartPageView* page = StartPageView::instance()) page->leave();
    // The page's exit effect hides this row too, but not while the entrance is still playing. This
    // call covers that case and does nothing if the row is already hidden.
    hideNow();
    // Remembers the page that is leaving now. The next screen may be a new StartPageView, and
    // looking up the instance later could find that one instead.
    Handle<StartPageView> leaving(StartPageView::instance());
    // Has no owner, so the call does not depend on this row surviving the wait. The next screen
    // opens before the old page is destroyed.
    delayedCall(nullptr, kLeaveDelay, [leaving, open = std::move(open)] {
        open();
        if (leaving) leaving->engine().destroy(&leaving->gameObject());
    });
}

void OtherBtns::goChooseLang() {
    if (_isHide) return;
    // The inner callback is handed to the language screen, which runs it after its own exit to
    // build a fresh title page.
    leavePageFor([] { ChooseLangView::create([] { StartPageView::create(); }); });
}

void OtherBtns::onReplay() {
    if (_isHide) return;
    leavePageFor([] {
        // A null result means that no replay screen opened. The old page is about to be destroyed,
        // so a new one takes its place.
        if (!ReplayView::create(false)) StartPageView::create();
    });
}

void OtherBtns::onGPlay() {
    if (_isHide) return;
    UiSound::click();
    if (GPlayService* services = GPlayService::instance()) services->Authenticate();
}

void OtherBtns::like() {
    if (_isHide) return;
    UiSound::click();
    engine().platform().openUrl(std::string(GameConfig::SOCIAL_PAGE_URL));
}

void OtherBtns::onRemoveAds() {
    if (_isHide) return;
    UiSound::click();
    hideNow();
    // The zooms switch their whole screen's input off; the title itself stays in use.
    if (StartPageView* page = StartPageView::instance(); page && !page->hiding())
        UiCanvas::setInput(&page->gameObject(), true);
}

void OtherBtns::hideNow() {
    if (_isHide) return;
    _isHide = true;
    for (UIZoomEffect* zoom : gameObject().getComponentsInChildren<UIZoomEffect>()) {
        // The speed is set before hide() so that it is in place when the zoom starts. At 0.65, a
        // zoom of 1 s would take 0.65 s.
        zoom->spdRatio = kHideSpeed;
        zoom->hide(false);
    }
}

}  // namespace brv
