/*
 * Counts frames in update and, once the interval has passed, divides them by the real time
 * elapsed. Drawing is separate: a handler on the end of each frame formats the latest figures, so
 * the labels are redrawn between read-outs with an unchanged rate.
 */
#include "debug/aids/ShowFPS.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "debug/aids/ResidentMemory.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kFpsRect{10.0f, 60.0f, 200.0f, 200.0f};
constexpr glm::vec4 kMemoryRect{10.0f, 100.0f, 200.0f, 200.0f};
constexpr double kBytesPerMb = 1024.0 * 1024.0;

}  // namespace

std::string ShowFPS::format(double value, const std::string& pattern) {
    int digits = 0;
    // "f1" gives 1 digit; a lone "f" or another letter leaves 0, and "f12" is cut to 9 below.
    if (pattern.size() > 1 && (pattern[0] == 'f' || pattern[0] == 'F'))
        std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), digits);
    return fmt::format("{:.{}f}", value, std::clamp(digits, 0, 9));
}

void ShowFPS::awake() {
    gs.alignment = OverlayAlign::UpperLeft;
    // The overlay pass after every frame; it draws only while the read-out is shown.
    engine().frameEnded.connect(this, [this] {
        if (isActiveAndEnabled()) _labels.Draw(labels());
    });
    gameObject().setActive(false);
}

void ShowFPS::onEnable() {
    // Counting starts afresh whenever the read-out is shown again.
    i_Frames = 0;
    f_LastInterval = static_cast<float>(realNow());
}

void ShowFPS::update() {
    ++i_Frames;
    const double now = realNow();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // For example, 30 frames in 0.6 s give 50.
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = static_cast<float>(now);
}

// Replaces the last labels with none, as the frame handler stops drawing once this is disabled.
void ShowFPS::onDisable() { _labels.Draw({}); }

std::vector<OverlayLabel> ShowFPS::labels() const {
    const double mb = static_cast<double>(ResidentMemory::bytes()) / kBytesPerMb;
    return {{kFpsRect, format(f_Fps, xx), gs}, {kMemoryRect, format(mb, xx2), gs}};
}

// Unscaled time keeps slow motion from distorting the rate.
double ShowFPS::realNow() const { return engine().clock().unscaledTime; }

}  // namespace brv
