#pragma once
// Screen shape and small layout helpers for UI elements. The toolkit lays elements out itself;
// an element here has a layout place in its parent (x, y down, width, height in points) and an
// offset from that place (y up). "Anchoring" an element means fixing its place as it now shows.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brv {

class UiElement;
class GameObject;

class UIUtil {
public:
    // Screen height over width, in pixels (1080 x 1920 gives 1.777...).
    static float GetScreenRatio();
    // Wider than 2:3 portrait: the ratio below 1.5 (1.5 itself is not wide).
    static bool IsWideScreen();

    // The element's current rectangle, offset included, becomes its layout place; offset 0.
    static void AnchorAroundObject(UiElement& target);
    // As AnchorAroundObject, and the size is fixed at the current size so it no longer follows
    // the parent.
    static void SetCenterAnchors(UiElement& target);
    // The parent's size, at the parent's top-left corner, offset 0.
    static void FitToParentSize(UiElement& target);
    // Offset, size (when not zero), scale and turn rounded to whole numbers, half to even.
    static void RoundTransformValues(UiElement& target);

    static glm::vec2 Round(glm::vec2 v);
    static glm::vec3 Round(glm::vec3 v);

    // Mirrors the object about its parent's centre: a UI element by its offset, any other
    // object by negating its local position.
    static void LocalMirrorByX(GameObject& target);
    static void LocalMirrorByY(GameObject& target);
    static void LocalMirroByXY(GameObject& target);
};

}  // namespace brv
