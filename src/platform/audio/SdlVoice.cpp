/*
 * Runs one sound through its stopped, playing and paused phases, either on a mixer channel or,
 * with no chunk to play, as a timeline alone. play() halts what came before, picks the chunk and
 * fixes startAt, then starts the channel itself or queues the start on the device's timer thread.
 * That thread shares the state, so the methods take its mutex, and a generation number tells a
 * queued start whether it still counts.
 */
#include "platform/audio/SdlVoice.hpp"

#include <algorithm>
#include <cmath>

namespace brv {
namespace {
using Clock = std::chrono::steady_clock;

AudioTime after(float seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(std::max(seconds, 0.0f)));
}

SdlClipData* decoded(const std::shared_ptr<AudioClip>& clip) {
    // The cast below holds only for this backend's own clips; any other clip gives null and plays
    // as a silent timeline.
    if (!clip || !clip->data || !SdlClipData::isLive(clip->data.get())) return nullptr;
    return static_cast<SdlClipData*>(clip->data.get());
}
}  // namespace

SdlVoice::SdlVoice(std::shared_ptr<SdlDevice> device) : device_(std::move(device)) {
    if (device_) state_->channel = device_->takeChannel();
}

SdlVoice::~SdlVoice() {
    {
        Lock lock(state_->mutex);
        haltLocked();
        // The timer thread may hold the state a moment longer: leave it nothing to free.
        state_->clip.reset();
    }
    // The channel goes back after the halt above, so its next owner does not receive one still
    // sounding.
    if (device_) device_->returnChannel(state_->channel);
}

void SdlVoice::setClip(std::shared_ptr<AudioClip> clip) {
    Lock lock(state_->mutex);
    haltLocked();
    state_->clip = std::move(clip);
}

void SdlVoice::setVolume(float volume) {
    Lock lock(state_->mutex);
    state_->volume = std::clamp(volume, 0.0f, 1.0f);
    if (device_)
        Mix_Volume(state_->channel, static_cast<int>(std::lround(state_->volume * MIX_MAX_VOLUME)));
}

void SdlVoice::setPitch(float pitch) {
    Lock lock(state_->mutex);
    // A running chunk keeps its pitch, as play() picks the chunk. The lower bound also keeps the
    // division in playing() away from zero.
    state_->pitch = std::clamp(pitch, SdlClipData::kMinPitch, SdlClipData::kMaxPitch);
}

void SdlVoice::setLoop(bool loop) {
    Lock lock(state_->mutex);
    state_->loop = loop;
}

void SdlVoice::play(float delay) {
    Lock lock(state_->mutex);
    State& s = *state_;
    haltLocked();
    if (!s.clip) return;
    SdlClipData* data = device_ ? decoded(s.clip) : nullptr;
    s.chunk = data ? data->chunkAt(s.pitch) : nullptr;
    s.phase = State::Phase::Playing;
    s.startAt = after(delay);
    if (delay <= 0.0f)
        startLocked(s);
    else
        scheduleStartLocked();
}

void SdlVoice::stop() {
    Lock lock(state_->mutex);
    haltLocked();
}

void SdlVoice::pause() {
    Lock lock(state_->mutex);
    State& s = *state_;
    if (s.phase != State::Phase::Playing) return;
    s.phase = State::Phase::Paused;
    s.pausedAt = Clock::now();
    ++s.generation;  // a start still to come waits for resume()
    if (s.started) Mix_Pause(s.channel);
}

void SdlVoice::resume() {
    Lock lock(state_->mutex);
    State& s = *state_;
    if (s.phase != State::Phase::Paused) return;
    s.phase = State::Phase::Playing;
    // Moves the start by the time spent paused: due at 10.0 s, paused at 9.5 and resumed at 12.0,
    // it becomes 12.5, so the half second of delay is still to come.
    s.startAt += Clock::now() - s.pausedAt;
    if (s.started)
        Mix_Resume(s.channel);
    else
        scheduleStartLocked();
}

bool SdlVoice::playing() const {
    Lock lock(state_->mutex);
    const State& s = *state_;
    if (s.phase != State::Phase::Playing) return false;
    const AudioTime now = Clock::now();
    if (now < s.startAt || s.loop) return true;
    // Once startAt has passed, the timer thread may still be about to start the channel, and that
    // gap counts as playing.
    if (s.chunk) return !s.started || Mix_Playing(s.channel) != 0;
    // Silent: the clip's length at its pitch from the start.
    const auto length = std::chrono::duration<double>(s.clip->length / s.pitch);
    // A 3 s clip at pitch 1.5 ends 2 s after startAt.
    return now < s.startAt + std::chrono::duration_cast<Clock::duration>(length);
}

// The caller holds the state's mutex. Raising the generation voids a queued start.
void SdlVoice::haltLocked() {
    State& s = *state_;
    ++s.generation;
    if (s.started) Mix_HaltChannel(s.channel);
    s.started = false;
    s.phase = State::Phase::Stopped;
    s.chunk = nullptr;
}

void SdlVoice::scheduleStartLocked() {
    if (!state_->chunk) return;  // silent voices only keep the timeline
    // The queued call holds no voice and no owning pointer, so the voice may be destroyed before
    // the start falls due.
    std::weak_ptr<State> weak = state_;
    const int generation = state_->generation;
    device_->at(state_->startAt, [weak, generation] {
        auto s = weak.lock();
        if (!s) return;
        Lock lock(s->mutex);
        if (s->generation == generation && s->phase == State::Phase::Playing) startLocked(*s);
    });
}

void SdlVoice::startLocked(State& s) {
    if (!s.chunk) return;
    Mix_Volume(s.channel, static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME)));
    s.started = Mix_PlayChannel(s.channel, s.chunk, s.loop ? -1 : 0) >= 0;
    if (!s.started) s.chunk = nullptr;  // the mixer refused: fall back to the silent timeline
}

}  // namespace brv
