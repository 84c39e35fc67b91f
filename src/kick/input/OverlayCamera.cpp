/*
 * Maps layout points to the overlay's local units and back with one scale taken from the screen's
 * height, read afresh on each call so that a resize needs no update.
 */
#include "kick/input/OverlayCamera.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace brv {

namespace {
glm::vec2 screenSize(Engine& engine) {
    const Input& input = engine.input();
    return {std::max(1, input.screenWidth()), std::max(1, input.screenHeight())};
}
}  // namespace

float OverlayCamera::aspect() const {
    const glm::vec2 s = screenSize(engine());
    return s.x / s.y;
}

// With orthographicSize 5 on a screen 1280 points high this is 128, so a pointer 256 points right
// of the centre has local x 2.
float OverlayCamera::pointsPerUnit() const {
    return screenSize(engine()).y / (2.0f * orthographicSize);
}

glm::vec2 OverlayCamera::screenToLocal(glm::vec2 layoutPoint) const {
    return (layoutPoint - screenSize(engine()) * 0.5f) / pointsPerUnit();
}

glm::vec2 OverlayCamera::localToScreen(glm::vec2 local) const {
    return screenSize(engine()) * 0.5f + local * pointsPerUnit();
}

}  // namespace brv
