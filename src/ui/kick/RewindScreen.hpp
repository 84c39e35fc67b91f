#pragma once
// What the two rewind offers share: the countdown bar "Panel/slider" that fills over duration
// seconds after a short delay, ticking at most every quarter of a real second, and gives up
// when full; giving up ends the attempt (through the referee in league play, on the academy
// result screen otherwise).

#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class UiSlider;

class RewindScreen : public Component {
public:
    static constexpr float kFirstDelay = 0.1f;      // s before the bar starts
    static constexpr float kAfterShopDelay = 1.0f;  // s before it starts again after the shop
    static constexpr float kTickInterval = 0.25f;   // real s between two ticks
    static constexpr float kTickVolume = 0.5f;
    static constexpr float kTickPitch = 0.8f;

    UiSlider* slider = nullptr;
    float duration = 1.5f;  // s for the bar to fill
    float didaTime = 0.0f;  // real time of the last tick
    Tween _tween;

    virtual void onCancel() = 0;

    float barValue() const;
    // The attempt ends as lost: the referee's result flow in league play, else the academy
    // run's result.
    static void endAttempt();

protected:
    void awake() override;
    void onDestroy() override { _tween.kill(); }

    void startCountdown(float delay);
    void stopCountdown() { _tween.kill(); }
    void resetSlider();

private:
    void onTweenUpdate();
};

}  // namespace brv
