/*
 * Makes one copy of the chosen surface when the component starts; with fewer than three templates
 * an out-of-range id finds none, so an error is logged and "ground" stays empty.
 */
#include "kick/stadium/PitchGround.hpp"

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void PitchGround::start() {
    GameObject* holder = gameObject().childByName("ground");
    if (!holder) holder = GameObject::create("ground", &gameObject());
    int index = indexFor(groundID, static_cast<int>(grounds.size()));
    if (index >= static_cast<int>(grounds.size()) || !grounds[index]) {
        log::error("pitch: no surface template {}", index + 1);
        return;
    }
    GameObject* surface = grounds[index](holder);
    if (surface) surface->transform().setLocalPosition({0, 0, 0});
}

}  // namespace brv
