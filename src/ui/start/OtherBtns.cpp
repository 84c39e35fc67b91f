#include "ui/start/OtherBtns.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"
#include "framework/sound/PreferenceKeyNames.hpp"
#include "framework/sound/SoundManager.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

void OtherBtns::awake() {
    for (const char* name : {"soundBtnOn", "soundBtnOff"})
        if (auto* b = UiPath::get<UiButton>(gameObject(), name))
            b->onClick.connect([this] { toggleSound(); });
    if (auto* b = UiPath::get<UiButton>(gameObject(), "langBtn"))
        b->onClick.connect([this] { goChooseLang(); });
}

bool OtherBtns::soundOn() const {
    Settings& store = engine().settings();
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
    if (SoundManager* sound = SoundManager::instance()) sound->refresh();
    UiSound::click();
    refreshView();
}

void OtherBtns::goChooseLang() {
    if (_isHide) return;
    UiSound::click();
    StartPageView* page = StartPageView::instance();
    if (page) page->leave();
    hideNow();
    delayedCall(nullptr, kLeaveDelay, [] {
        ChooseLangView::create([] { StartPageView::create(); });
        if (StartPageView* current = StartPageView::instance())
            current->engine().destroy(&current->gameObject());
    });
}

void OtherBtns::hideNow() {
    if (_isHide) return;
    _isHide = true;
    for (UIZoomEffect* zoom : gameObject().getComponentsInChildren<UIZoomEffect>()) {
        zoom->spdRatio = kHideSpeed;
        zoom->hide(false);
    }
}

}  // namespace brv
