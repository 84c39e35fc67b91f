/*
 * Measures the held pointer against the start of its press; the release is read after the press,
 * so a tap within one frame gives false.
 */
#include "kick/input/PointerDrift.hpp"

#include <glm/geometric.hpp>

#include "engine/input/Input.hpp"

namespace brv {

bool PointerDrift::movedFar(const Input& input, float points) {
    if (input.pointerPressed()) {
        _isDown = true;
        _startPos = input.pointerPosition();
    }
    if (input.pointerReleased()) _isDown = false;
    return _isDown && glm::distance(input.pointerPosition(), _startPos) > points;
}

}  // namespace brv
