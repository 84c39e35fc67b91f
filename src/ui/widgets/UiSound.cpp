#include "ui/widgets/UiSound.hpp"

#include "framework/sound/SoundManager.hpp"

namespace brv {

void UiSound::play(std::string_view clip, float delay, float volume, float pitch) {
    SoundManager* manager = SoundManager::instance();
    if (!manager) return;  // no sound object in this scene (tests, tools)
    if (SoundClip* field = manager->clipByName(clip))
        SoundManager::playSound(*field, delay, volume, pitch);
}

}  // namespace brv
