#pragma once
// Plays one of the sound manager's effects by its field, when a manager is running (a scene
// built without the first scene's sound object plays nothing).

#include "framework/sound/SoundManager.hpp"

namespace brv::KickSound {

inline void play(SoundClip SoundManager::*clip, float volScale = 1.0f) {
    if (SoundManager* sm = SoundManager::instance())
        SoundManager::playSound(sm->*clip, 0.0f, volScale);
}

}  // namespace brv::KickSound
