/*
 * Keeps clip, volume, pitch and loop on the component and passes each change to a backend voice.
 * voice() creates that voice on first need and loads the kept settings into it, so a fresh voice
 * starts with the values held here.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace brv {

AudioVoice& AudioSource::voice() {
    if (!voice_) {
        voice_ = engine().audio().createVoice();
        voice_->setVolume(volume_);
        voice_->setPitch(pitch_);
        voice_->setLoop(loop_);
        voice_->setClip(clip_);
    }
    return *voice_;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    voice().setClip(clip_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    voice().setVolume(volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    voice().setPitch(pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    voice().setLoop(loop_);
}

void AudioSource::play(float delay) {
    paused_ = false;
    if (!clip_) return;
    voice().play(std::max(delay, 0.0f));
}

void AudioSource::stop() {
    paused_ = false;
    // A source that never made a voice has nothing to stop, and none is created for it.
    if (voice_) voice_->stop();
}

void AudioSource::pause() {
    // Playing implies that a voice exists, so voice_ can be used directly below.
    if (!isPlaying()) return;
    paused_ = true;
    voice_->pause();
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    voice().resume();
}

bool AudioSource::isPlaying() const { return !paused_ && voice_ && voice_->playing(); }

}  // namespace brv
