/*
 * Finds a screen's root by climbing the parents, and switches input there for the whole screen.
 */
#include "ui/widgets/UiCanvas.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

GameObject* UiCanvas::of(const GameObject& object) {
    GameObject* found = nullptr;
    // There is no early stop: each match overwrites the last, so the topmost wins even with plain
    // objects in between.
    for (auto* o = const_cast<GameObject*>(&object); o; o = o->parent())
        if (o->getComponent<UiElement>()) found = o;
    return found;
}

UiElement* UiCanvas::elementOf(const GameObject& object) {
    GameObject* canvas = of(object);
    return canvas ? canvas->getComponent<UiElement>() : nullptr;
}

void UiCanvas::setInput(GameObject* canvas, bool on) {
    if (!canvas) return;
    if (auto* element = canvas->getComponent<UiElement>()) element->setInteractable(on);
}

}  // namespace brv
