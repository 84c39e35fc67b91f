#pragma once
// The one service that plays sound effects and holds the background music and the sound
// settings. It lives on an object of the first scene and is kept across scene loads; any code
// plays an effect with SoundManager::playSound(SoundManager::instance()->btnClickSound).
//
// Effects play on audio sources pooled on the manager's object: a source is taken for each
// effect and returned once the clip's length (plus its delay) has passed in game time. At most
// 16 effects play at once; further requests, and requests with sound off, an effect volume of
// 0 or no clip, are dropped without notice. The settings live in the engine's settings store
// under the keys of PreferenceKeyNames.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class AudioSource;
class Engine;
using SoundClip = std::shared_ptr<AudioClip>;

class SoundManager final : public Component {
public:
    static constexpr int kMaxPlayingSounds = 16;
    static constexpr int kFadeSteps = 20;
    static constexpr float kFadeStepSeconds = 0.03f;  // real seconds per fade step

    // The live manager, or null.
    static SoundManager* instance();

    // Plays the clip through the live manager; nothing when there is none. delay in seconds,
    // volScale multiplies the effect volume, pitch is the playback speed factor.
    static void playSound(const SoundClip& clip, float delay = 0.0f, float volScale = 1.0f,
                          float pitch = 1.0f);
    void playTheSound(const SoundClip& clip, float delay = 0.0f, float volScale = 1.0f,
                      float pitch = 1.0f);

    // Fades the current music out and the music resource "music/<clipName>" in.
    static void playMusic(const std::string& clipName);
    void playTheMusic(const std::string& clipName);

    // Reloads the stored settings (each only if stored) and plays or pauses the music to match.
    void refresh();

    float musicVolumeScale() const { return _musicVolumeScale; }
    // Stored and applied only while the music source has a clip; otherwise kept in memory.
    void setMusicVolumeScale(float scale);
    float soundVolumeScale() const { return _soundVolumeScale; }
    void setSoundVolumeScale(float scale);

    // The pool: an idle source (a new one when none is idle), and its return.
    AudioSource* getAudioSource();
    void recycleAudioSource(AudioSource* source);

    // The effect field of the given name ("btnClickSound"), or null for an unknown name; the
    // replay records effects by these names.
    SoundClip* clipByName(std::string_view name);
    // Fills every effect field with the resource "<folder><field name>".
    void loadClips(AudioBackend& audio, const std::string& folder = "sounds/");

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // ---- fields, in the order the first scene assigns them
    std::vector<Handle<AudioSource>> list;  // idle effect sources
    SoundClip btnClickSound, kickBallSound, bodyHitBallSound, barHitBallSound, keeperHitBallSound,
        modelHitBallSound, groundHitBallSound, netHitBallSound, cheerSound, disappointSound,
        hitBullEye, perfect, star, getBall, newRecord, selectSomething, slide, clickBall,
        matchStartSound, firstHalfEndSound, secondHalfEndSound, addPointSound, academyGoalSound,
        academyLoseSound, matchRender, levelUp, loading, dribble, goalAttemptFly, goalAttemptActive,
        goalAttemptUse, coin, equip, screenShot, energy, tab, error, right, btnLight, di, dong,
        newsPaper, woong, assignSkill, dida, pruchaseSuccess, shake, openAward, enemeyMiss,
        superPowerEffect;
    // The source that plays the music; set by the scene, then the source of this object.
    Handle<AudioSource> musicAudioSource;
    std::vector<Handle<AudioSource>> playingSoundList;  // sources playing effects now
    std::string bgMusicName = "bg";

    struct ClipField {
        const char* name;
        SoundClip SoundManager::*field;
    };
    static const std::array<ClipField, 50>& clipFields();

private:
    Routine playOne(SoundClip clip, float delay, float volScale, float pitch);
    Routine crossFadeMusic();
    // Plays the music source, going on from a pause rather than from the start.
    void startMusic();
    void restartFade();

    SoundClip _musicClip;  // the music to fade in
    float _musicVolumeScale = 1.0f;
    float _soundVolumeScale = 1.0f;
    bool _soundOn = true;
    int _cor = 0;  // the running music fade routine
};

// Builds the first scene's sound object: its own source carries the launch music
// "music/<bgMusicName>" (looping), the effect fields are filled from "sounds/", and the settings
// apply from the start. Returns the live manager (the existing one if there is one already).
SoundManager* addSoundManager(Engine& engine);

}  // namespace brv
