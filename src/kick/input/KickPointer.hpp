#pragma once
// The pointer as the kick input reads it. Input reports layout points (720 wide, y up); the
// cameras take window pixels. A release that comes from a lost focus or a resize (every touch
// cancelled) is no release the player made.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brv {

class Engine;
class Input;

namespace KickPointer {

// Layout points to the render view's pixels, both from the bottom-left corner.
glm::vec2 toPixels(Engine& engine, glm::vec2 layoutPoint);
// The pointer was released this frame because every touch was cancelled.
bool canceled(const Input& input);
// Where the pointer's ray from the active kick camera meets the ground, lifted to height; (0,
// height, 0) when it meets none or no kick camera is on.
glm::vec3 groundPoint(Engine& engine, glm::vec2 layoutPoint, float height);

// What a drag on the ground means: the kick goes opposite to it, and its power is the drag's
// length, cut at limit metres, over the full length fullDrag.
struct DragAim {
    glm::vec3 away{0.0f};  // unit direction of the drag, zero for none
    float drawn = 0.0f;    // metres of the line drawn, at most limit
    glm::vec3 shootDir() const { return {-away.x, 0.0f, -away.z}; }
    float power(float fullDrag) const { return drawn / fullDrag; }
};
DragAim aimOf(glm::vec3 drag, float limit);

}  // namespace KickPointer
}  // namespace brv
