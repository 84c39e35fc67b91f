#pragma once
// Watches the presses of the pointer for the hints that go once the player starts a drag: where
// the last press began, and whether the held finger has since moved farther than a distance.

#include <glm/vec2.hpp>

namespace brv {

class Input;

class PointerDrift {
public:
    // Call once a frame. True while the pointer is held more than `points` (layout points)
    // from where its press began.
    bool movedFar(const Input& input, float points);

private:
    glm::vec2 _startPos{0.0f};
    bool _isDown = false;
};

}  // namespace brv
