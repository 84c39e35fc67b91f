/*
 * Climbs from an object through its parents and returns the first component with this interface,
 * passing over those being destroyed.
 */
#include "kick/ball/FigureSide.hpp"

#include "engine/core/GameObject.hpp"

namespace brv {

FigureSide* FigureSide::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* side = dynamic_cast<FigureSide*>(c.get()); side && !c->destroying())
                return side;
    return nullptr;
}

}  // namespace brv
