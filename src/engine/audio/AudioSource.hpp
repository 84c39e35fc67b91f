#pragma once
// A sound player attached to an object: one clip at a time, with its volume, pitch and looping,
// played through a voice of the engine's audio backend. Disabling the component or destroying
// its object stops the sound.

#include <memory>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip (or none) stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1, clamped
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // playback speed factor
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Plays the clip from its start after delay real seconds; nothing without a clip.
    void play(float delay = 0.0f);
    void stop();
    // Holds the sound where it is; unPause goes on from there.
    void pause();
    void unPause();
    bool paused() const { return paused_; }
    // True from play() (its delay included) until the clip ends or is stopped; false while paused.
    bool isPlaying() const;

    void onDisable() override { stop(); }
    void onDestroy() override { voice_.reset(); }

private:
    AudioVoice& voice();

    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
};

}  // namespace brv
