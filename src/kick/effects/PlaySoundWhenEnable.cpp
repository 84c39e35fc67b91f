/*
 * Each enabling hands KickSound one SoundManager member to play; no state is kept.
 */
#include "kick/effects/PlaySoundWhenEnable.hpp"

#include "kick/effects/KickSound.hpp"

namespace brv {

void PlaySoundWhenEnable::onEnable() { KickSound::play(&SoundManager::perfect); }

}  // namespace brv
