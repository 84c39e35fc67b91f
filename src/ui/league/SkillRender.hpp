#pragma once
// One skill as a row "ui/league/SkillRender": its icon and name, the bar with the value out of
// 100, the next point's gain, and the add and help buttons. The row's skill is its 1-based
// place among its parent's children (power, spin, drop, volley, dribble). The add button sends
// "onClickRenderAdd" with that number to the screens above; help shows the skill's tip.

#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class UiSlider;

class SkillRender : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/SkillRender";
    static constexpr float kMinBarTime = 0.3f;  // s
    static constexpr float kMaxBarTime = 0.8f;  // s

    // How long a bar takes to grow to value: value / 20 x 0.8 s, within 0.3..0.8 s.
    static float barDuration(int value);
    // Grows the bar to value (0..100) after delay seconds, by the duration rule.
    static Tween tweenBar(const Component& owner, UiSlider& bar, int value, float delay);

    // 1..5.
    int skillNumber() const;
    // Draws the value at once; add is possible while value < 100 and points > 0.
    void setValue(int value, int points);
    // The same, with the bar growing to the value after delay seconds.
    void animateTo(int value, int points, float delay);
    // The value text, the gain and the add button only; the bar is left to the caller.
    void setTexts(int value, int points);
    // A pulse of the value text.
    void showEffect();

    void onClickAdd();
    void onClickTuto();

protected:
    void awake() override;

private:
    UiSlider* bar() const;

    Tween _tween1;
    Tween _tween2;
    Tween _barTween;
};

}  // namespace brv
