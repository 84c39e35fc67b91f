/*
 * Evaluates easing formulas on the fraction t / d, so d must not be zero, and t is not clamped.
 */
#include "base/math/EaseUtil.hpp"

#include <cmath>

#include "base/math/Easings.hpp"

namespace brv {

float EaseUtil::CubicEaseout(float t, float b, float c, float d) {
    // At half time u = -0.5, which gives 0.875 of the change.
    float u = t / d - 1.0f;
    return c * (u * u * u + 1.0f) + b;
}

float EaseUtil::EaseOutQuad(float t, float b, float c, float d) {
    float u = t / d;
    return -c * u * (u - 2.0f) + b;
}

float EaseUtil::SinEaseInout(float t, float b, float c, float d) {
    return -c / 2.0f * (std::cos(Easings::PI * t / d) - 1.0f) + b;
}

}  // namespace brv
