#pragma once
// The canvas of a UI element: the root of the screen or overlay template it belongs to. Effects
// switch its input off while panels move, and screens leave by destroying it.

namespace brv {

class GameObject;
class UiElement;

class UiCanvas {
public:
    // The topmost ancestor (or the object itself) that carries a UI element; null for none.
    static GameObject* of(const GameObject& object);
    static UiElement* elementOf(const GameObject& object);
    // Switches input of the whole canvas; does nothing without a canvas.
    static void setInput(GameObject* canvas, bool on);
};

}  // namespace brv
