/*
 * Turns an experience total into a level and a place within it, then tweens that place up in steps
 * that stop at the level's end. setValue starts the chain: fill runs one tween, and onFillEnd
 * levels up if the bar is full, then either waits for the next fill or reports through _onDone.
 * The tween just writes _currentValue; update sees the change and redraws, so the widgets follow
 * the shared state.
 */
#include "ui/league/ExpBar.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void ExpBar::awake() {
    _slider = gameObject().getComponentInChildren<UiSlider>(true);
    if (GameObject* lv = gameObject().find("lvTxt")) _lvTxt = lv->getComponent<UiText>();
    if (GameObject* exp = gameObject().find("expTxt")) _expTxt = exp->getComponent<UiText>();
    if (GameObject* ring = gameObject().find("expCircle"))
        _expCircle = ring->getComponent<UiImage>();
    for (const char* name : {"lvUpEffect", "lvUpEffect2"})
        if (GameObject* effect = gameObject().find(name)) effect->setActive(false);
}

void ExpBar::setValue(int startValue, int addedValue, LevelHandler onLevelUp, LevelHandler onDone) {
    _onLevelUp = std::move(onLevelUp);
    _onDone = std::move(onDone);
    int level = std::clamp(ExpUtil::getLevel(std::max(0, startValue)), 1, ExpUtil::kMaxLevel);
    setLevel(level);
    _currentValue = static_cast<float>(std::max(0, startValue) - ExpUtil::getExp(level));
    _leftValue = std::max(0, addedValue);
    // A refill still waiting from an earlier call would otherwise start on top of the new values.
    _wait.kill();
    if (_leftValue > 0) {
        fill();
    } else {
        _tween.kill();
        if (_onDone) _onDone(_currentLv);
    }
}

void ExpBar::setNewValue(int endValue) {
    if (_currentLv == 0) {
        log::error("call setValue firstly");
        return;
    }
    // What is shown leaves out points still to be filled, so a call in mid-fill picks them up
    // again through endValue. A total below the shown one adds nothing, as setValue holds the
    // addition at 0.
    int shown = ExpUtil::getExp(_currentLv) + static_cast<int>(_currentValue);
    setValue(shown, endValue - shown);
}

void ExpBar::setLevel(int level) {
    _currentLv = level;
    // At least 1, because draw divides by it.
    _max = std::max(1, ExpUtil::getExp(level + 1) - ExpUtil::getExp(level));
    if (_lvTxt) _lvTxt->setText(std::to_string(level));
}

void ExpBar::fill() {
    // With 80 of 100 shown and 50 to add, this step is 20 over 0.5 s and leaves 30 for the next
    // level.
    int step = std::min(_leftValue, _max - static_cast<int>(_currentValue));
    _leftValue -= step;
    // Flooring gives a whole target, so a step that fills the level lands on _max and passes the
    // test in onFillEnd.
    float to = std::floor(_currentValue) + static_cast<float>(step);
    float duration = std::clamp(static_cast<float>(step) / kPointsASecond, kMinFill, kMaxFill);
    _tween.kill();
    _tween = tweenTo<float>(
        this, [this] { return _currentValue; }, [this](float v) { _currentValue = v; }, to,
        duration);
    _tween.onComplete([this] { onFillEnd(); });
}

void ExpBar::onFillEnd() {
    if (_currentValue >= static_cast<float>(_max) && _currentLv < ExpUtil::kMaxLevel) {
        levelUp();
        _currentValue = 0.0f;
    }
    if (_leftValue > 0 && _currentLv < ExpUtil::kMaxLevel) {
        _wait = delayedCall(this, kStepWait, [this] {
            log::info("left value {}", _leftValue);
            _currentValue = 0.0f;
            fill();
        });
    } else {
        // At the last level the rest is dropped, so filling() can turn false.
        _leftValue = 0;
        if (_onDone) _onDone(_currentLv);
    }
}

void ExpBar::levelUp() {
    setLevel(_currentLv + 1);
    log::info("level up {}", _currentLv);
    if (_onLevelUp) _onLevelUp(_currentLv);
    flash();
    UiSound::play("levelUp");
}

void ExpBar::flash() {
    if (GameObject* effect = gameObject().find("lvUpEffect")) {
        auto* e = effect->getComponent<UiElement>();
        effect->setActive(true);
        e->setAlpha(1.0f);
        e->setScale(1.0f);
        UiTweens::scale(*this, *e, 3.0f, 0.75f);
        UiTweens::fade(*this, *e, 0.0f, 0.8f).onComplete([effect] { effect->setActive(false); });
    }
}

void ExpBar::update() {
    // The level is compared too, since the range and figures change with it even when the value is
    // the same.
    if (_currentValue == _oldValue && _currentLv == _oldLv) return;
    _oldValue = _currentValue;
    _oldLv = _currentLv;
    draw();
}

void ExpBar::draw() {
    float share = std::clamp(_currentValue / static_cast<float>(_max), 0.0f, 1.0f);
    if (_slider) _slider->setValue(share);
    if (_expTxt)
        _expTxt->setText(std::to_string(static_cast<int>(_currentValue)) + slash +
                         std::to_string(_max));
    if (_expCircle) _expCircle->setFillAmount(share);
}

}  // namespace brv
