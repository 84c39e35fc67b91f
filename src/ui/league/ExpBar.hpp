#pragma once
// The experience widget of the top bar: the level, a bar filled within the level's range and
// the figures "in level / level needs". Added experience fills in steps of at most one level,
// each level-up flashing and sounding before the next step; setNewValue follows a new career
// total from what is shown.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class UiSlider;
class UiText;
class UiImage;

class ExpBar : public Component {
public:
    using LevelHandler = std::function<void(int level)>;
    static constexpr float kStepWait = 0.25f;  // s between two level steps
    static constexpr float kPointsASecond = 40.0f;
    static constexpr float kMinFill = 0.5f;  // s
    static constexpr float kMaxFill = 1.0f;  // s

    // Shows the level of startValue and fills addedValue on top of it; onLevelUp gets each
    // new level, onDone the last one.
    void setValue(int startValue, int addedValue, LevelHandler onLevelUp = {},
                  LevelHandler onDone = {});
    // Fills from what is shown to the total endValue; an error before any setValue.
    void setNewValue(int endValue);

    int level() const { return _currentLv; }
    float currentValue() const { return _currentValue; }
    // Experience the shown level needs from its threshold to the next one.
    int range() const { return _max; }
    bool filling() const { return _tween.active() || _leftValue > 0; }

    std::string slash = "/";

protected:
    void awake() override;
    void update() override;

private:
    void setLevel(int level);
    void fill();
    void onFillEnd();
    void levelUp();
    void flash();
    void draw();

    UiSlider* _slider = nullptr;
    UiText* _lvTxt = nullptr;
    UiText* _expTxt = nullptr;
    UiImage* _expCircle = nullptr;
    LevelHandler _onLevelUp;
    LevelHandler _onDone;
    int _leftValue = 0;
    float _currentValue = 0.0f;
    int _max = 1;
    int _currentLv = 0;
    float _oldValue = -100.0f;
    int _oldLv = -100;
    Tween _tween;
    Tween _wait;
};

}  // namespace brv
