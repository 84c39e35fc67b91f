#pragma once
// The standard easing curves of the tween system, as functions of progress 0..1.

namespace brv {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// Overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

float applyEase(Ease ease, float t);

}  // namespace brv
