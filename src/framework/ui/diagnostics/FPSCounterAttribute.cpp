/*
 * Counts frames against the engine clock and turns the last full count into the line's text and
 * colour.
 */
#include "framework/ui/diagnostics/FPSCounterAttribute.hpp"

#include <fmt/format.h>

#include "engine/core/Engine.hpp"

namespace brv {
namespace {
constexpr float kLowRate = 30.0f;  // frames a second at which the line turns red
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void FPSCounterAttribute::OnStart(const Engine& engine) { timeA = engine.clock().time; }

void FPSCounterAttribute::OnUpdate(const Engine& engine) {
    double now = engine.clock().time;
    int count = fps + 1;
    // The frame that closes a window is counted in it. lastFPS stays 0 until the first window
    // closes, so the line starts red.
    if (now - timeA > 1.0) {
        lastFPS = count;
        timeA = now;
        count = 0;
    }
    fps = count;
    speed = engine.clock().timeScale;
    Style.normalTextColor = speed * static_cast<float>(lastFPS) > kLowRate ? _color : kRed;
}

std::string FPSCounterAttribute::Text() const {
    return fmt::format("FPS:{}", speed * static_cast<float>(lastFPS));
}

}  // namespace brv
