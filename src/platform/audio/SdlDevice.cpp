/*
 * Owns the open mixer, lends out its channels and runs delayed calls on a thread of its own; it
 * also keeps decoded clips with their pitched copies. One mutex guards the free channels, the
 * waiting calls and the closing flag, while the registry of live clips has a separate one. Clip
 * data holds a shared pointer to the device, so the mixer stays open until the last clip has freed
 * its chunks.
 */
#include "platform/audio/SdlDevice.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace brv {
namespace {
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

std::mutex g_clipsMutex;
std::set<const void*> g_clips;  // live SdlClipData
}  // namespace

// ---------------------------------------------------------------- device

std::shared_ptr<SdlDevice> SdlDevice::open(std::string& error) {
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the game would no longer stop
    // when asked to from a terminal or by the desktop's session.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts, so the samples are always stereo 16-bit.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        // No SdlDevice exists yet whose destructor would do this, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::shared_ptr<SdlDevice>(new SdlDevice());
}

SdlDevice::SdlDevice() {
    channels_ = Mix_AllocateChannels(kFirstChannels);
    // Channels are pushed from the highest down, so that taking from the back hands out channel 0
    // first.
    for (int c = channels_ - 1; c >= 0; --c) freeChannels_.push_back(c);
    timer_ = std::thread([this] { runTimer(); });
}

SdlDevice::~SdlDevice() {
    {
        std::lock_guard lock(mutex_);
        // Setting the flag under the lock keeps the timer thread from testing it, missing the
        // wake-up and then sleeping on.
        closing_ = true;
    }
    wake_.notify_all();
    // The thread is joined before the mixer closes, because a call it is running may still use the
    // mixer. Calls not yet begun are dropped.
    timer_.join();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlDevice::takeChannel() {
    std::lock_guard lock(mutex_);
    if (freeChannels_.empty()) {
        // Running out doubles the channels, and those in use keep their numbers. With 32 all
        // taken, 63 down to 32 are added and 32 is handed out next.
        const int more = Mix_AllocateChannels(channels_ * 2);
        for (int c = more - 1; c >= channels_; --c) freeChannels_.push_back(c);
        channels_ = more;
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

void SdlDevice::returnChannel(int channel) {
    // The channel is silenced before it is listed as free, so its next holder does not have its
    // own sound cut off.
    Mix_HaltChannel(channel);
    std::lock_guard lock(mutex_);
    freeChannels_.push_back(channel);
}

void SdlDevice::at(AudioTime when, std::function<void()> call) {
    {
        std::lock_guard lock(mutex_);
        due_.emplace(when, std::move(call));
    }
    // The new call may be due before the one the timer is sleeping towards, so the timer has to
    // look again.
    wake_.notify_all();
}

void SdlDevice::runTimer() {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        if (due_.empty()) {
            wake_.wait(lock);
            // Each wait goes back to the top of the loop, since the closing flag or the earliest
            // call may have changed meanwhile.
            continue;
        }
        auto first = due_.begin();
        if (std::chrono::steady_clock::now() < first->first) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        // The call is moved out and its entry erased while the lock is held, because other threads
        // may change the list once it is released. Running it unlocked also lets the call itself
        // use at().
        auto call = std::move(first->second);
        due_.erase(first);
        lock.unlock();  // the call takes its voice's lock and the mixer's
        call();
        lock.lock();
    }
}

// ---------------------------------------------------------------- clip data

SdlClipData::SdlClipData(std::shared_ptr<SdlDevice> device, Mix_Chunk* chunk)
    : device_(std::move(device)), chunk_(chunk) {
    std::lock_guard lock(g_clipsMutex);
    g_clips.insert(this);
}

SdlClipData::~SdlClipData() {
    {
        std::lock_guard lock(g_clipsMutex);
        // The clip leaves the registry before its chunks are freed, so isLive() does not report a
        // clip whose samples are already going.
        g_clips.erase(this);
    }
    // Freeing a chunk halts the channels playing it; the resampled samples go after their chunk.
    for (auto& [key, p] : pitched_) Mix_FreeChunk(p.chunk);
    Mix_FreeChunk(chunk_);
}

// Only the address is compared and nothing is read through it, so a pointer to a clip already
// destroyed may be passed.
bool SdlClipData::isLive(const void* data) {
    std::lock_guard lock(g_clipsMutex);
    return g_clips.count(data) != 0;
}

Mix_Chunk* SdlClipData::chunkAt(float pitch) {
    // Pitch is limited to the allowed range and rounded to whole percents, which are the cache's
    // keys: 1.254 and 1.25 both share the copy for 125. A copy is made on first use and belongs to
    // the clip, so callers must not free it.
    const int percent =
        static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100.0f));
    if (percent == 100 || chunk_->alen == 0) return chunk_;
    auto it = pitched_.find(percent);
    if (it == pitched_.end()) it = pitched_.emplace(percent, resample(percent)).first;
    return it->second.chunk;
}

SdlClipData::Pitched SdlClipData::resample(int pitchPercent) const {
    // Linear interpolation between the stereo frames of the unpitched clip.
    const auto* in = reinterpret_cast<const Sint16*>(chunk_->abuf);
    const size_t inFrames = chunk_->alen / (sizeof(Sint16) * kOutputChannels);
    const double step = pitchPercent / 100.0;
    // A higher pitch means fewer frames: 1000 frames become 500 at 200 percent and 2000 at 50
    // percent.
    const size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
    Pitched p;
    p.samples.resize(outFrames * kOutputChannels);
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * step;
        const size_t i = std::min(static_cast<size_t>(pos), inFrames - 1);
        // The last frame has no successor, so it is blended with itself instead of reading past
        // the end.
        const size_t j = std::min(i + 1, inFrames - 1);
        // At 150 percent, output frame 1 lies at position 1.5 and takes half of input frame 1 and
        // half of frame 2.
        const double w = pos - static_cast<double>(i);
        for (int c = 0; c < kOutputChannels; ++c) {
            const double v =
                in[i * kOutputChannels + c] * (1.0 - w) + in[j * kOutputChannels + c] * w;
            p.samples[f * kOutputChannels + c] = static_cast<Sint16>(std::lround(v));
        }
    }
    // The mixer does not copy these samples; the chunk points into the vector. The two must stay
    // together, and moving the vector is fine because its buffer keeps its address.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(Sint16)));
    return p;
}

}  // namespace brv
