#pragma once
// Sound through SDL2_mixer. Clips are WAV resources ("sounds/kickBallSound"), read from the
// game's compiled-in resources, else from the folder named by BRV_ASSETS, else from the
// installed Resources. Voices are mixer channels (as many as asked for: 16 effects and the
// music are the usual load) with a per-play delay, volume, pitch up to 5 and looping.
//
// Without an audio device (none present, or SDL cannot open it) one error is logged and the
// backend goes on silently: clips still load with their lengths, and voices report playing
// for as long as the sound would last.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace brv {

class SdlDevice;

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    std::unique_ptr<AudioVoice> createVoice() override;
    bool hasDevice() const override { return device_ != nullptr; }

private:
    static std::optional<std::string> readClipFile(const std::string& path);

    std::shared_ptr<SdlDevice> device_;
};

}  // namespace brv
