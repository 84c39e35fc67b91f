#pragma once
// Sound with no device: clips are still read (so their lengths are known) and voices keep
// their state, but nothing is heard.

#include "engine/audio/AudioBackend.hpp"

namespace brv {

class NullAudioBackend final : public AudioBackend {
public:
    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    std::unique_ptr<AudioVoice> createVoice() override;
    bool hasDevice() const override { return false; }
};

// Length in seconds of a RIFF/WAVE file's sample data; 0 when the bytes are no such file.
float wavLengthSeconds(const std::string& bytes);

}  // namespace brv
