#include "kick/input/KickPointer.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv::KickPointer {

glm::vec2 toPixels(Engine& engine, glm::vec2 layoutPoint) {
    const glm::vec2 view = engine.render().viewSize();
    const Input& input = engine.input();
    const glm::vec2 screen{std::max(1, input.screenWidth()), std::max(1, input.screenHeight())};
    return layoutPoint * view / screen;
}

bool canceled(const Input& input) {
    if (!input.pointerReleased()) return false;
    const auto& touches = input.touches();
    return !touches.empty() && std::all_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Canceled;
    });
}

}  // namespace brv::KickPointer
