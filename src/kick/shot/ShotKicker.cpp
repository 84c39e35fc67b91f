/*
 * Finds the first kicker state among a figure's components, passing over those already being
 * destroyed.
 */
#include "kick/shot/ShotKicker.hpp"

#include "engine/core/GameObject.hpp"

namespace brv {

ShotKicker* ShotKicker::of(const GameObject& figure) {
    for (const auto& c : figure.components())
        if (auto* kicker = dynamic_cast<ShotKicker*>(c.get()); kicker && !c->destroying())
            return kicker;
    return nullptr;
}

}  // namespace brv
