/*
 * Plays sound effects through a pool of audio sources and music through one source with timed
 * fades, under volume and switch settings read from the settings store. The static play calls go
 * to the one live manager, which awake registers, and do nothing when there is none. An effect
 * runs as a routine that takes a source from the pool, waits out the clip and hands the source
 * back. Music requests set the wanted clip and restart a single fade routine.
 */
#include "framework/sound/SoundManager.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/Settings.hpp"
#include "framework/sound/PreferenceKeyNames.hpp"

namespace brv {
namespace {

Handle<SoundManager> _instance;
const bool kRegistered = GlobalState::add("SoundManager", [] { _instance.reset(); });

#define BRV_CLIP(name) \
    SoundManager::ClipField { #name, &SoundManager::name }
// Each name is both the field and the clip's file name, so renaming a field changes the file
// loadClips asks for and the string clipByName accepts. The array size must match the list: with
// fewer entries, blank ones at the end would still be walked.
const std::array<SoundManager::ClipField, 50> kClipFields = {
    BRV_CLIP(btnClickSound),
    BRV_CLIP(kickBallSound),
    BRV_CLIP(bodyHitBallSound),
    BRV_CLIP(barHitBallSound),
    BRV_CLIP(keeperHitBallSound),
    BRV_CLIP(modelHitBallSound),
    BRV_CLIP(groundHitBallSound),
    BRV_CLIP(netHitBallSound),
    BRV_CLIP(cheerSound),
    BRV_CLIP(disappointSound),
    BRV_CLIP(hitBullEye),
    BRV_CLIP(perfect),
    BRV_CLIP(star),
    BRV_CLIP(getBall),
    BRV_CLIP(newRecord),
    BRV_CLIP(selectSomething),
    BRV_CLIP(slide),
    BRV_CLIP(clickBall),
    BRV_CLIP(matchStartSound),
    BRV_CLIP(firstHalfEndSound),
    BRV_CLIP(secondHalfEndSound),
    BRV_CLIP(addPointSound),
    BRV_CLIP(academyGoalSound),
    BRV_CLIP(academyLoseSound),
    BRV_CLIP(matchRender),
    BRV_CLIP(levelUp),
    BRV_CLIP(loading),
    BRV_CLIP(dribble),
    BRV_CLIP(goalAttemptFly),
    BRV_CLIP(goalAttemptActive),
    BRV_CLIP(goalAttemptUse),
    BRV_CLIP(coin),
    BRV_CLIP(equip),
    BRV_CLIP(screenShot),
    BRV_CLIP(energy),
    BRV_CLIP(tab),
    BRV_CLIP(error),
    BRV_CLIP(right),
    BRV_CLIP(btnLight),
    BRV_CLIP(di),
    BRV_CLIP(dong),
    BRV_CLIP(newsPaper),
    BRV_CLIP(woong),
    BRV_CLIP(assignSkill),
    BRV_CLIP(dida),
    BRV_CLIP(pruchaseSuccess),
    BRV_CLIP(shake),
    BRV_CLIP(openAward),
    BRV_CLIP(enemeyMiss),
    BRV_CLIP(superPowerEffect),
};
#undef BRV_CLIP

}  // namespace

const std::array<SoundManager::ClipField, 50>& SoundManager::clipFields() { return kClipFields; }

SoundManager* SoundManager::instance() { return _instance.get(); }

// ---------------------------------------------------------------- creation

void SoundManager::awake() {
    (void)kRegistered;
    // A second manager removes its whole object before it touches settings or music, so the first
    // one stays in charge.
    if (_instance && _instance.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    auto* own = gameObject().getComponent<AudioSource>();
    if (!own) own = gameObject().addComponent<AudioSource>();
    // The settings apply to the launch music too: when the scene named no music source, the
    // one of this object (which carries the launch music) is refreshed.
    if (!musicAudioSource) musicAudioSource = own;
    refresh();
    _instance = this;
    gameObject().dontDestroyOnLoad();
    // Music runs through this object's own source from here on; a source named by the scene gets
    // only the refresh above.
    musicAudioSource = own;
}

void SoundManager::onDestroy() {
    // The duplicate destroyed in awake must not clear the handle of the live manager.
    if (_instance.get() == this) _instance.reset();
}

SoundClip* SoundManager::clipByName(std::string_view name) {
    for (const ClipField& f : kClipFields)
        if (name == f.name) return &(this->*f.field);
    return nullptr;
}

void SoundManager::loadClips(AudioBackend& audio, const std::string& folder) {
    for (const ClipField& f : kClipFields) this->*f.field = audio.loadClip(folder + f.name);
}

// ---------------------------------------------------------------- effects

void SoundManager::playSound(const SoundClip& clip, float delay, float volScale, float pitch) {
    if (SoundManager* m = instance()) m->playTheSound(clip, delay, volScale, pitch);
}

void SoundManager::playTheSound(const SoundClip& clip, float delay, float volScale, float pitch) {
    if (!_soundOn || _soundVolumeScale <= 0.0f || !clip) return;
    // Sounds still waiting out their delay take a place in the list too. Effects beyond the limit
    // are dropped, not queued.
    if (playingSoundList.size() >= static_cast<size_t>(kMaxPlayingSounds)) return;
    startRoutine(playOne(clip, delay, volScale, pitch));
}

// The clip is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine SoundManager::playOne(SoundClip clip, float delay, float volScale, float pitch) {
    Handle<AudioSource> source = getAudioSource();
    playingSoundList.push_back(source);
    source->setClip(clip);
    source->setVolume(volScale * _soundVolumeScale);
    source->setLoop(false);
    source->setPitch(pitch);
    source->play(delay);
    co_await nextFrame();
    // Game time, and the clip's length at pitch 1: a raised pitch keeps its source a bit longer.
    co_await seconds(clip->length + delay);
    std::erase(playingSoundList, source);
    if (source) recycleAudioSource(source.get());
}

AudioSource* SoundManager::getAudioSource() {
    if (list.empty()) list.emplace_back(gameObject().addComponent<AudioSource>());
    AudioSource* source = list.back().get();
    list.pop_back();
    source->setEnabled(true);
    return source;
}

void SoundManager::recycleAudioSource(AudioSource* source) {
    source->setEnabled(false);
    source->setClip(nullptr);
    // A source listed twice could be given to two sounds at once.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.emplace_back(source);
}

// ---------------------------------------------------------------- settings

void SoundManager::refresh() {
    Settings& store = engine().settings();
    if (store.hasKey(PreferenceKeyNames::musicVol))
        _musicVolumeScale = store.getFloat(PreferenceKeyNames::musicVol, 1.0f);
    if (store.hasKey(PreferenceKeyNames::soundVol))
        _soundVolumeScale = store.getFloat(PreferenceKeyNames::soundVol, 1.0f);
    if (store.hasKey(PreferenceKeyNames::soundOn))
        _soundOn = store.getInt(PreferenceKeyNames::soundOn, 1) == 1;
    if (!musicAudioSource || !musicAudioSource->clip()) return;
    // The stored music volume holds from launch, and a factor of 0 keeps the music silent.
    if (_soundOn && _musicVolumeScale > 0.0f) {
        musicAudioSource->setVolume(_musicVolumeScale);
        startMusic();
    } else {
        musicAudioSource->pause();
    }
}

void SoundManager::setMusicVolumeScale(float scale) {
    _musicVolumeScale = scale;
    if (!musicAudioSource || !musicAudioSource->clip()) return;
    engine().settings().setFloat(PreferenceKeyNames::musicVol, scale);
    musicAudioSource->setVolume(scale);
    if (scale == 0.0f)
        musicAudioSource->pause();
    else if (_soundOn)  // moving the slider does not override the sound switch
        startMusic();
}

void SoundManager::setSoundVolumeScale(float scale) {
    // Effects already playing keep their volume, because playOne reads the scale once at the
    // start.
    _soundVolumeScale = scale;
    engine().settings().setFloat(PreferenceKeyNames::soundVol, scale);
}

// ---------------------------------------------------------------- music

void SoundManager::startMusic() {
    // A paused source is resumed where one that is not playing is started, and one already playing
    // is left alone. Callers must have checked that the source is not null.
    if (musicAudioSource->paused())
        musicAudioSource->unPause();
    else if (!musicAudioSource->isPlaying())
        musicAudioSource->play();
}

void SoundManager::playMusic(const std::string& clipName) {
    if (SoundManager* m = instance()) m->playTheMusic(clipName);
}

void SoundManager::playTheMusic(const std::string& clipName) {
    _musicClip = engine().audio().loadClip("music/" + clipName);
    restartFade();
}

void SoundManager::restartFade() {
    // Two fades at once would both write the volume. The new one starts from the level the old one
    // had reached.
    stopRoutine(_cor);
    _cor = startRoutine(crossFadeMusic());
}

// The fade runs in real time, so that music returns while the game stands at time scale 0.
Routine SoundManager::crossFadeMusic() {
    if (!musicAudioSource) co_return;
    if (musicAudioSource->clip()) {
        const float from = musicAudioSource->volume();
        // Step 0 keeps the starting volume and step kFadeSteps reaches 0; from 0.6, the halfway
        // volume is 0.3. The cast keeps the division from being done in integers.
        for (int step = 0; step <= kFadeSteps; ++step) {
            musicAudioSource->setVolume(from * (1.0f - static_cast<float>(step) / kFadeSteps));
            co_await realSeconds(kFadeStepSeconds);
        }
        musicAudioSource->setClip(nullptr);
    }
    if (!_musicClip) co_return;
    musicAudioSource->setClip(_musicClip);
    musicAudioSource->setLoop(true);
    // With sound off or the volume at 0 the clip is still set, so that a later refresh can start
    // it.
    if (_musicVolumeScale > 0.0f && _soundOn) musicAudioSource->play();
    for (int step = 0; step <= kFadeSteps; ++step) {
        // The scale is read at every step, so a slider moved during the fade-in shapes the rest of
        // it.
        musicAudioSource->setVolume(static_cast<float>(step) / kFadeSteps * _musicVolumeScale);
        co_await realSeconds(kFadeStepSeconds);
    }
}

void SoundManager::onApplicationPause(bool paused) {
    if (instance() != this || !musicAudioSource) return;
    if (!paused) {
        restartFade();
        return;
    }
    // The fade is stopped before the clip is taken away, so that no later step sets a clip or
    // volume during the pause.
    stopRoutine(_cor);
    _cor = 0;
    // The launch music comes from the scene, not from playMusic: keep it, so that the resume
    // fades the same music back in.
    if (!_musicClip) _musicClip = musicAudioSource->clip();
    // With no clip on the source, the resume skips the fade-out and goes straight to the fade-in.
    musicAudioSource->setClip(nullptr);
}

SoundManager* addSoundManager(Engine& engine) {
    if (SoundManager* live = SoundManager::instance()) return live;
    GameObject* object = engine.createObject("SoundManager");
    object->setActive(false);  // the fields are set before the manager wakes
    auto* music = object->addComponent<AudioSource>();
    auto* manager = object->addComponent<SoundManager>();
    music->setClip(engine.audio().loadClip("music/" + manager->bgMusicName));
    music->setLoop(true);
    music->play();
    manager->loadClips(engine.audio());
    // On waking, the manager finds the AudioSource added above and adopts it as its own, then
    // applies the stored volume and switch to the launch music.
    object->setActive(true);
    return manager;
}

}  // namespace brv
