/*
 * Fills a bar over a fixed range and wins a skill point each time it is full. setValue starts with
 * fill, whose end leads to onFillEnd; that either finishes or waits and fills again from 0. _wait
 * serves both the pause between fills and the delay before the callback, so a new setValue cancels
 * whichever is pending. _skillPoint is not reset by setValue and adds up over calls.
 */
#include "ui/league/ExpPanel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {
namespace {

constexpr float kPunch = 1.1f;      // extra scale at the punch's swing
constexpr float kPunchTime = 0.5f;  // s

}  // namespace

void ExpPanel::awake() {
    _slider = gameObject().getComponentInChildren<UiSlider>(true);
    if (GameObject* badge = gameObject().find("levelUp")) {
        _levelUp = badge->getComponent<UiElement>();
        _levelUp->setAlpha(0.0f);
        _orgPos = _levelUp->offset();
    }
}

void ExpPanel::setValue(int start, int added, std::function<void()> callBack) {
    _onDone = std::move(callBack);
    _currentValue = static_cast<float>(std::clamp(start, 0, maxValue));
    _leftValue = std::max(0, added);
    _wait.kill();
    _fill.kill();
    if (_leftValue == 0) {
        finish();
        return;
    }
    fill();
}

void ExpPanel::fill() {
    int whole = static_cast<int>(_currentValue);
    // From 80 of 100 with 150 to add, the steps are 20, 100 and 30, taking 0.5, 1 and 0.75 s and
    // winning two points.
    int step = std::min(_leftValue, maxValue - whole);
    _leftValue -= step;
    float duration = std::clamp(static_cast<float>(step) / kPointsASecond, kMinFill, kMaxFill);
    _fill = tweenTo<float>(
        this, [this] { return _currentValue; }, [this](float v) { _currentValue = v; },
        static_cast<float>(whole + step), duration);
    _fill.onComplete([this] { onFillEnd(); });
    UiSound::play("loading");
}

void ExpPanel::onFillEnd() {
    if (_currentValue >= static_cast<float>(maxValue)) levelUp();
    // Points that run out exactly at the end leave the bar full, since it is emptied just before
    // another fill.
    if (_leftValue == 0) {
        finish();
        return;
    }
    _wait = delayedCall(this, kRefillWait, [this] {
        _currentValue = 0.0f;
        fill();
    });
}

void ExpPanel::levelUp() {
    ++_skillPoint;
    riseBadge();
    if (GameObject* sparkle = gameObject().find("particle"))
        if (auto* e = sparkle->getComponent<UiElement>()) e->invoke("play");
    showTotal();
    UiSound::play("levelUp");
}

void ExpPanel::riseBadge() {
    if (!_levelUp) return;
    if (auto* text = _levelUp->gameObject().find("Text"))
        if (auto* label = text->getComponent<UiText>()) label->setText(LM::getText("skillAdd_", 1));
    // The last badge ended moved up and transparent, so position and alpha are put back before it
    // rises again.
    _levelUp->setOffset(_orgPos);
    _levelUp->setAlpha(1.0f);
    _levelUp->setScale(1.0f);
    _rise = UiTweens::move(*this, *_levelUp, _orgPos + glm::vec2(0.0f, kBadgeRise), kBadgeRiseTime)
                .delay(kBadgeRiseDelay);
    _fade = UiTweens::fade(*this, *_levelUp, 0.0f, kBadgeFadeTime).delay(kBadgeFadeDelay);
    UiElement* badge = _levelUp;
    _punch = tweenTo<float>(
        this, [] { return 0.0f; },
        [badge](float p) {
            // The swing is 0 at both ends, so the badge returns to scale 1; halfway it is 0.5,
            // giving 1 + 1.1 * 0.5 = 1.55.
            float swing = std::sin(std::numbers::pi_v<float> * p) * (1.0f - p);
            badge->setScale(1.0f + kPunch * swing);
        },
        1.0f, kPunchTime);
}

void ExpPanel::showTotal() {
    if (GameObject* res = gameObject().find("resTxt"))
        if (auto* label = res->getComponent<UiText>())
            label->setText(LM::getText("skillAdd_", _skillPoint));
}

void ExpPanel::finish() {
    if (_skillPoint > 0) showTotal();
    if (_onDone)
        _wait = delayedCall(this, kDoneWait, [this] {
            // Moved out before the call, so the callback may start another setValue with its own
            // handler.
            if (auto done = std::move(_onDone)) done();
        });
}

void ExpPanel::update() {
    if (_slider) _slider->setValue(_currentValue / static_cast<float>(std::max(1, maxValue)));
}

}  // namespace brv
