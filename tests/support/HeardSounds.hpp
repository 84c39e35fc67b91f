#pragma once
// A sound backend without a device that remembers the clip, volume and pitch of every effect
// started, for tests of what a screen or a scene plays.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Engine.hpp"
#include "framework/sound/SoundManager.hpp"

namespace brv::test {

class HeardSounds final : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    std::shared_ptr<std::vector<Play>> plays = std::make_shared<std::vector<Play>>();

    // Clips are named after their resource's file ("sounds/cheerSound" gives "cheerSound").
    std::shared_ptr<AudioClip> loadClip(const std::string& path) override {
        auto clip = std::make_shared<AudioClip>();
        clip->name = path.substr(path.find('/') + 1);
        clip->length = 0.2f;
        return clip;
    }
    std::unique_ptr<AudioVoice> createVoice() override { return std::make_unique<Voice>(plays); }
    bool hasDevice() const override { return false; }

    // Makes the engine's sound backend one of these, with a sound manager on it, and returns
    // the list of what it plays.
    static std::shared_ptr<std::vector<Play>> listen(Engine& engine) {
        auto audio = std::make_unique<HeardSounds>();
        auto heard = audio->plays;
        engine.setAudio(std::move(audio));
        engine.createObject("SoundManager")
            ->addComponent<SoundManager>()
            ->loadClips(engine.audio());
        return heard;
    }

private:
    struct Voice final : AudioVoice {
        explicit Voice(std::shared_ptr<std::vector<Play>> p) : plays(std::move(p)) {}
        void setClip(std::shared_ptr<AudioClip> c) override { clip = std::move(c); }
        void setVolume(float v) override { volume = v; }
        void setPitch(float p) override { pitch = p; }
        void setLoop(bool) override {}
        void play(float) override {
            if (clip) plays->push_back({clip->name, volume, pitch});
            on = true;
        }
        void stop() override { on = false; }
        void pause() override { on = false; }
        void resume() override { on = true; }
        bool playing() const override { return on; }
        std::shared_ptr<std::vector<Play>> plays;
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool on = false;
    };
};

}  // namespace brv::test
