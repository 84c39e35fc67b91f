#pragma once
// The opened SDL2_mixer output shared by the backend, its clips and its voices: it hands out
// mixer channels, starts delayed sounds on a small timer thread, and closes the output once
// the last clip and voice that use it are gone.

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace brv {

using AudioTime = std::chrono::steady_clock::time_point;

class SdlDevice {
public:
    static constexpr int kRate = 44100;  // output samples per second, stereo 16-bit
    static constexpr int kFirstChannels = 32;

    // Null (and the reason in error) when no output could be opened.
    static std::shared_ptr<SdlDevice> open(std::string& error);
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // A mixer channel of its own for a voice, and its return.
    int takeChannel();
    void returnChannel(int channel);

    // Runs the call on the timer thread at the given time, unless the device closes first.
    void at(AudioTime when, std::function<void()> call);

private:
    SdlDevice();
    void runTimer();

    std::mutex mutex_;
    std::vector<int> freeChannels_;
    int channels_ = 0;

    std::multimap<AudioTime, std::function<void()>> due_;
    std::condition_variable wake_;
    bool closing_ = false;
    std::thread timer_;
};

// A decoded clip in the output's format, with copies resampled for the pitches it was played
// at (a pitch of 2 plays twice as fast and an octave higher).
class SdlClipData {
public:
    SdlClipData(std::shared_ptr<SdlDevice> device, Mix_Chunk* chunk);
    ~SdlClipData();
    SdlClipData(const SdlClipData&) = delete;
    SdlClipData& operator=(const SdlClipData&) = delete;

    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 5.0f;
    // Main thread only: the chunk to play at the pitch (clamped), made on first use.
    Mix_Chunk* chunkAt(float pitch);

    // Whether the pointer is a live clip of this backend (a voice may be handed any clip).
    static bool isLive(const void* data);

private:
    struct Pitched {
        std::vector<Sint16> samples;
        Mix_Chunk* chunk = nullptr;
    };
    Pitched resample(int pitchPercent) const;

    std::shared_ptr<SdlDevice> device_;
    Mix_Chunk* chunk_;
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace brv
