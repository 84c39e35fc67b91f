#pragma once
// What the engine asks of the sound device: clips decoded from resources and voices that play
// them with a delay, volume, pitch and looping. Without a device everything still answers, so
// game code never waits on sound.

#include <memory>
#include <string>

namespace brv {

struct AudioClip {
    std::string name;
    float length = 0.0f;         // seconds at pitch 1
    std::shared_ptr<void> data;  // the backend's decoded samples
};

class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void setClip(std::shared_ptr<AudioClip> clip) = 0;
    virtual void setVolume(float volume) = 0;  // 0..1
    virtual void setPitch(float pitch) = 0;    // playback speed factor
    virtual void setLoop(bool loop) = 0;
    // Starts after delay real seconds.
    virtual void play(float delay = 0.0f) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool playing() const = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads a clip by resource path (without extension); null when it cannot be read.
    virtual std::shared_ptr<AudioClip> loadClip(const std::string& path) = 0;
    virtual std::unique_ptr<AudioVoice> createVoice() = 0;
    virtual bool hasDevice() const = 0;
};

}  // namespace brv
