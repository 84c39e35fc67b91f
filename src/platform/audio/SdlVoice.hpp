#pragma once
// One sound of the SDL backend. With an output it owns a mixer channel; without one it keeps
// the same timeline (playing from play() for its delay plus the clip's length at its pitch, or
// for ever when looping) so the game behaves the same with and without a sound device.

#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.hpp"
#include "platform/audio/SdlDevice.hpp"

namespace brv {

class SdlVoice final : public AudioVoice {
public:
    // device may be null: a silent voice.
    explicit SdlVoice(std::shared_ptr<SdlDevice> device);
    ~SdlVoice() override;

    void setClip(std::shared_ptr<AudioClip> clip) override;
    void setVolume(float volume) override;
    void setPitch(float pitch) override;
    void setLoop(bool loop) override;
    void play(float delay) override;
    void stop() override;
    void pause() override;
    void resume() override;
    bool playing() const override;

private:
    // Shared with the timer thread that starts a delayed sound.
    struct State {
        std::mutex mutex;
        int channel = -1;
        std::shared_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;  // the clip at the pitch, while playing
        float volume = 1.0f, pitch = 1.0f;
        bool loop = false;
        enum class Phase { Stopped, Playing, Paused } phase = Phase::Stopped;
        bool started = false;  // the mixer channel runs (after the delay)
        AudioTime startAt{};   // when the sound (re)starts, shifted by pauses
        AudioTime pausedAt{};
        int generation = 0;  // bumped by every stop, pause and play: stale starts do nothing
    };
    using Lock = std::lock_guard<std::mutex>;

    void haltLocked();
    void scheduleStartLocked();
    static void startLocked(State& s);

    std::shared_ptr<SdlDevice> device_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace brv
