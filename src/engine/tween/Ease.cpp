/*
 * Maps a tween's progress t, running from 0 to 1, to an eased progress that starts at 0 and ends
 * at 1. t is not clamped, and the Back and Elastic curves leave that range on their way.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

namespace brv {
namespace {
constexpr float kPi = 3.14159265f;

// Four parabolas of the same steepness, shifted to meet at 1. As 2.75 squared is 7.5625, the first
// reaches 1 at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1.
float outBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float applyEase(Ease ease, float t) {
    const float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump; the other InOut cases
            // join there too.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8 * u * u * u * u;
        }
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            // At t = 0, u is -1 and the product is -1, giving 0; close to the end the curve rises
            // above 1 and settles back.
            return u * u * ((s + 1) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2.0f;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
        case Ease::OutElastic:
            // The ends are returned directly because the formula misses one of them: at t = 1 it
            // would give about 1.0005. InElastic has the same small miss at t = 0.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
        case Ease::InBounce:
            // OutBounce turned round in time and value, so the small bounces come first.
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
    }
    // Reached only by a value that no case handles, which then moves linearly.
    return t;
}

}  // namespace brv
