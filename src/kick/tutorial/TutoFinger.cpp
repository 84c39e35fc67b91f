/*
 * Shows the sprite whose number equals the pose; an index outside 0 to 2 is stored too and hides
 * them all.
 */
#include "kick/tutorial/TutoFinger.hpp"

#include <string>

#include "engine/core/GameObject.hpp"

namespace brv {

void TutoFinger::playAni(int aniDex) {
    _pose = aniDex;
    for (int i = 0; i < kPoses; ++i)
        if (GameObject* sprite = gameObject().childByName("sprite" + std::to_string(i)))
            sprite->setActive(i == aniDex);
}

}  // namespace brv
