/*
 * Runs the countdown that the rewind offers share and the ending of a lost attempt. A single tween
 * moves the slider, plays the ticks and calls the derived class's onCancel when it completes. A
 * missing slider only hides the bar: the countdown still runs and still gives up.
 */
#include "ui/kick/RewindScreen.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

void RewindScreen::awake() { slider = UiPath::get<UiSlider>(gameObject(), "Panel/slider"); }

float RewindScreen::barValue() const { return slider ? slider->value() : 0.0f; }

void RewindScreen::resetSlider() {
    if (slider) slider->setValue(0.0f);
}

void RewindScreen::startCountdown(float delay) {
    // The old tween goes first, or a restart after the shop would leave two countdowns, each able
    // to give up.
    _tween.kill();
    resetSlider();
    didaTime = 0.0f;
    Handle<RewindScreen> self(this);
    _tween = tweenFromTo<float>(this, 0.0f, 1.0f, duration,
                                [self](float v) {
                                    if (self && self->slider) self->slider->setValue(v);
                                })
                 .delay(delay)
                 .onUpdate([self] {
                     if (self) self->onTweenUpdate();
                 })
                 .onComplete([self] {
                     if (self) self->onCancel();
                 });
}

void RewindScreen::onTweenUpdate() {
    auto now = static_cast<float>(engine().clock().unscaledTime);
    if (now - didaTime < kTickInterval) return;
    UiSound::play("dida", 0.0f, kTickVolume, kTickPitch);
    didaTime = now;
}

void RewindScreen::endAttempt() {
    CheckIsGameOver* referee = CheckIsGameOver::instance;
    // The result screen is not tried in league play. This method is static and uses no member, so
    // offers can call it after asking for their own destruction.
    if (GameSession::mode != GameMode::LEAGUE && ArcadeResultView::create()) return;
    // A league kick, or an academy run whose result screen cannot open, ends through the referee.
    if (referee) referee->quickEnd();
}

}  // namespace brv
