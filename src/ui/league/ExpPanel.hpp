#pragma once
// A simple experience widget that a template may carry: a bar over a fixed range (maxValue
// points a level) that fills by the points added, one level at a time. Each full bar rises a
// "+1 skill point" badge with a sparkle and the level-up sound, and "resTxt" totals the points
// won; the callback runs half a second after the last fill.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class UiSlider;
class UiElement;

class ExpPanel : public Component {
public:
    static constexpr float kPointsASecond = 40.0f;
    static constexpr float kMinFill = 0.5f;          // s
    static constexpr float kMaxFill = 1.0f;          // s
    static constexpr float kRefillWait = 1.25f;      // s between two levels
    static constexpr float kDoneWait = 0.5f;         // s from the last fill to the callback
    static constexpr float kBadgeRise = 50.0f;       // points
    static constexpr float kBadgeRiseDelay = 0.65f;  // s
    static constexpr float kBadgeRiseTime = 0.5f;    // s
    static constexpr float kBadgeFadeDelay = 1.0f;   // s
    static constexpr float kBadgeFadeTime = 0.38f;   // s

    int maxValue = 100;

    // Starts at start points and fills added more; callBack runs when all is shown.
    void setValue(int start, int added, std::function<void()> callBack = {});

    float currentValue() const { return _currentValue; }
    int skillPoint() const { return _skillPoint; }
    bool filling() const { return _fill.active() || _leftValue > 0; }

protected:
    void awake() override;
    void update() override;

private:
    void fill();
    void onFillEnd();
    void levelUp();
    void riseBadge();
    void finish();
    void showTotal();

    UiSlider* _slider = nullptr;
    UiElement* _levelUp = nullptr;
    glm::vec2 _orgPos{0.0f};
    std::function<void()> _onDone;
    int _leftValue = 0;
    float _currentValue = 0.0f;
    int _skillPoint = 0;
    Tween _fill;
    Tween _wait;
    Tween _rise;
    Tween _fade;
    Tween _punch;
};

}  // namespace brv
