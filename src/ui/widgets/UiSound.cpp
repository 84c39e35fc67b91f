#include "ui/widgets/UiSound.hpp"

#include "framework/sound/SoundManager.hpp"

namespace brv {

void UiSound::play(std::string_view clip, float delay, float volume, float pitch) {
    SoundManager::playSound(clip, delay, volume, pitch);
}

}  // namespace brv
