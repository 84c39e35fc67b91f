#pragma once
// Moves one indicator over another: a UI element by its offset, so the two centres meet on the
// screen; a plain object by its position.

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

inline void placeOver(GameObject& moved, const GameObject& target) {
    auto* m = moved.getComponent<UiElement>();
    auto* t = target.getComponent<UiElement>();
    if (m && t) {
        m->setOffset(m->offset() + t->screenCentre() - m->screenCentre());
        return;
    }
    moved.transform().setPosition(target.transform().position());
}

}  // namespace brv
