/*
 * Runs SoundManager against an audio backend that plays nothing and writes down what each voice
 * was told. The fixture hands the backend to the engine, create() builds the manager beside a
 * music source, and the tests then advance engine time and read sources, voices and stored
 * settings. Effects move between the manager's playingSoundList and its idle list, while music
 * stays on one source. Settings written straight to the store take effect when refresh() is called
 * or when a manager is created. The last test uses no recording backend and loads the real sounds.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "framework/sound/PreferenceKeyNames.hpp"
#include "framework/sound/SoundManager.hpp"

namespace brv {
namespace {

// Voices that remember how they were last played; a voice plays until stopped.
struct VoiceLog {
    SoundClip clip;
    // A delay of -1 means the voice has never been played, as play() overwrites it with the
    // requested delay.
    float volume = 1, pitch = 1, delay = -1;
    bool loop = false, playing = false;
};

class RecordingAudio final : public AudioBackend {
public:
    // The logs are shared with the voices, so they can still be read after a source has given up
    // its voice.
    std::vector<std::shared_ptr<VoiceLog>> voices;

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override {
        // The clip takes its name from what follows the first slash, so "x/menu" becomes "menu".
        // Without a slash, find gives npos, npos + 1 wraps to 0 and the whole path is used.
        return clip(path.substr(path.find('/') + 1), 1.0f);
    }
    std::unique_ptr<AudioVoice> createVoice() override {
        voices.push_back(std::make_shared<VoiceLog>());
        return std::make_unique<Voice>(voices.back());
    }
    bool hasDevice() const override { return false; }

    static SoundClip clip(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }

private:
    struct Voice final : AudioVoice {
        explicit Voice(std::shared_ptr<VoiceLog> l) : log(std::move(l)) {}
        void setClip(std::shared_ptr<AudioClip> c) override { log->clip = std::move(c); }
        void setVolume(float v) override { log->volume = v; }
        void setPitch(float p) override { log->pitch = p; }
        void setLoop(bool l) override { log->loop = l; }
        void play(float d) override {
            log->delay = d;
            log->playing = true;
        }
        void stop() override { log->playing = false; }
        // The log does not tell a pause from a stop; tests that need the difference ask the
        // AudioSource.
        void pause() override { log->playing = false; }
        void resume() override { log->playing = true; }
        bool playing() const override { return log->playing; }
        std::shared_ptr<VoiceLog> log;
    };
};

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        auto audio = std::make_unique<RecordingAudio>();
        // Keeps a plain pointer for the tests, because the engine takes ownership on the next
        // line.
        backend = audio.get();
        engine.setAudio(std::move(audio));
    }

    // The first scene's sound object: its own source carries the launch music.
    SoundManager* create(bool withMusic = true) {
        GameObject* o = engine.createObject("SoundManager");
        // The object stays inactive while it is put together, so the manager becomes active only
        // when its music source is already there and, if wanted, playing.
        o->setActive(false);
        music = o->addComponent<AudioSource>();
        if (withMusic) {
            music->setClip(bg);
            music->setLoop(true);
            music->play();
        }
        auto* m = o->addComponent<SoundManager>();
        o->setActive(true);
        return m;
    }

    int sourcesOn(SoundManager* m) {
        return static_cast<int>(m->gameObject().getComponents<AudioSource>().size());
    }

    Engine engine;
    RecordingAudio* backend = nullptr;
    AudioSource* music = nullptr;
    SoundClip bg = RecordingAudio::clip("bg", 24.0f);
    SoundClip kick = RecordingAudio::clip("kickBallSound", 0.5f);
};

TEST_F(SoundManagerTest, EffectSourcesReturnToThePoolAfterClipAndDelay) {
    SoundManager* m = create();
    // The arguments after the clip are delay, volume and pitch, as the checks below read them
    // back.
    for (int i = 0; i < 3; ++i) SoundManager::playSound(kick, 0.25f, 0.5f, 2.0f);
    ASSERT_EQ(m->playingSoundList.size(), 3u);
    AudioSource* s = m->playingSoundList[0].get();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), kick);
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->pitch(), 2.0f);
    EXPECT_FALSE(s->loop());
    EXPECT_FLOAT_EQ(backend->voices.back()->delay, 0.25f);
    EXPECT_EQ(sourcesOn(m), 4);  // the music source and three effect sources

    // A source is due back after 0.5 + 0.25 = 0.75 seconds. At 0.6 all three are still busy, at
    // 0.85 all are back. At pitch 2 the clip itself would last only 0.25 seconds.
    engine.runFor(0.6f);  // still within clip length + delay (pitch is not counted)
    EXPECT_EQ(m->playingSoundList.size(), 3u);
    engine.runFor(0.25f);
    EXPECT_TRUE(m->playingSoundList.empty());
    ASSERT_EQ(m->list.size(), 3u);
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(s->clip(), nullptr);

    SoundManager::playSound(kick);
    SoundManager::playSound(kick);
    EXPECT_EQ(sourcesOn(m), 4);  // reused, not grown
    // Three idle sources minus the two just taken leaves one.
    EXPECT_EQ(m->list.size(), 1u);
    EXPECT_TRUE(m->playingSoundList[0]->enabled());
}

TEST_F(SoundManagerTest, SeventeenthEffectIsDroppedUntilOneEnds) {
    SoundManager* m = create();
    SoundManager::playSound(RecordingAudio::clip("tab", 0.1f));
    // With the short clip this makes 17 requests. The last finds 16 effects playing and is
    // dropped, so the object holds 16 effect sources and the music source.
    for (int i = 0; i < 16; ++i) SoundManager::playSound(kick);
    EXPECT_EQ(m->playingSoundList.size(), 16u);
    EXPECT_EQ(sourcesOn(m), 17);
    engine.runFor(0.2f);  // the short one ends
    EXPECT_EQ(m->playingSoundList.size(), 15u);
    SoundManager::playSound(kick);
    // One place was free after the short clip ended: the call before takes it and this one is
    // dropped.
    SoundManager::playSound(kick);
    EXPECT_EQ(m->playingSoundList.size(), 16u);
    EXPECT_EQ(sourcesOn(m), 17);
}

TEST_F(SoundManagerTest, StoredSettingsDecideWhetherAndHowLoudEffectsPlay) {
    struct Case {
        const char* what;
        // An empty optional leaves the key out of the store, so the case runs on the default.
        std::optional<float> soundVol;
        std::optional<int> soundOn;
        float volScale;
        std::optional<float> heardAt;  // the effect's source volume; none: dropped
    };
    const Case cases[] = {
        {"defaults", {}, {}, 0.8f, 0.8f},
        {"effect volume", 0.5f, 1, 0.5f, 0.25f},
        {"effect volume 0", 0.0f, {}, 1.0f, {}},
        {"sound off", {}, 0, 1.0f, {}},
        {"any value but 1 is off", {}, 2, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager lives on from case to case, so the store is cleared here and read again by
        // refresh() below. Otherwise a case would inherit the settings of the one before.
        engine.settings().deleteAll();
        if (c.soundVol) engine.settings().setFloat(PreferenceKeyNames::soundVol, *c.soundVol);
        if (c.soundOn) engine.settings().setInt(PreferenceKeyNames::soundOn, *c.soundOn);
        SoundManager* m = SoundManager::instance() ? SoundManager::instance() : create();
        m->refresh();
        m->playTheSound(kick, 0.0f, c.volScale);
        if (c.heardAt) {
            ASSERT_EQ(m->playingSoundList.size(), 1u);
            EXPECT_FLOAT_EQ(m->playingSoundList[0]->volume(), *c.heardAt);
        } else {
            EXPECT_TRUE(m->playingSoundList.empty());
        }
        // Longer than the 0.5 second clip, so the playing list is empty again when the next case
        // counts it.
        engine.runFor(0.6f);
    }
    SoundManager::instance()->playTheSound(nullptr);
    EXPECT_TRUE(SoundManager::instance()->playingSoundList.empty());
}

TEST_F(SoundManagerTest, SoundOffPausesTheMusicAndSoundOnResumesIt) {
    SoundManager* m = create();
    EXPECT_TRUE(music->isPlaying());
    engine.settings().setInt(PreferenceKeyNames::soundOn, 0);
    m->refresh();
    EXPECT_TRUE(music->paused());
    engine.settings().setInt(PreferenceKeyNames::soundOn, 1);
    m->refresh();
    EXPECT_TRUE(music->isPlaying());
    // The first voice made belongs to the music source. Its delay shows that the music was started
    // without a wait.
    EXPECT_FLOAT_EQ(backend->voices[0]->delay, 0.0f);
    EXPECT_EQ(m->musicAudioSource.get(), music);
}

TEST_F(SoundManagerTest, StoredSettingsHoldFromLaunch) {
    // Written before the manager exists, so it must read the store by itself, with no refresh()
    // call.
    engine.settings().setInt(PreferenceKeyNames::soundOn, 0);
    create();
    EXPECT_FALSE(music->isPlaying());

    engine.settings().setInt(PreferenceKeyNames::soundOn, 1);
    engine.settings().setFloat(PreferenceKeyNames::musicVol, 0.4f);
    SoundManager::instance()->refresh();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::instance()->musicVolumeScale(), 0.4f);
}

TEST_F(SoundManagerTest, MusicVolumeIsStoredOnlyWhileTheMusicHasAClip) {
    // Without a clip on the music source the new scale is kept in the manager but not written to
    // the settings.
    SoundManager* m = create(false);
    m->setMusicVolumeScale(0.3f);
    EXPECT_FLOAT_EQ(m->musicVolumeScale(), 0.3f);
    EXPECT_FALSE(engine.settings().hasKey(PreferenceKeyNames::musicVol));

    music->setClip(bg);
    // Zero is a stored value like any other, but it also silences the music rather than playing it
    // at no volume. A later scale above zero starts it again.
    m->setMusicVolumeScale(0.0f);
    EXPECT_FLOAT_EQ(engine.settings().getFloat(PreferenceKeyNames::musicVol, 1), 0.0f);
    EXPECT_FALSE(music->isPlaying());
    m->setMusicVolumeScale(0.6f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);

    m->setSoundVolumeScale(0.2f);
    EXPECT_FLOAT_EQ(engine.settings().getFloat(PreferenceKeyNames::soundVol, 1), 0.2f);
}

TEST_F(SoundManagerTest, ResumeAfterAnApplicationPauseBringsTheLaunchMusicBack) {
    SoundManager* m = create();
    engine.settings().setFloat(PreferenceKeyNames::musicVol, 0.5f);
    m->refresh();
    engine.setPaused(true);
    // The pause takes the clip off the source, so the manager must remember which music to put
    // back.
    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_FALSE(music->isPlaying());

    engine.setPaused(false);
    EXPECT_EQ(music->clip(), bg);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);  // fading in
    engine.setTimeScale(0.0f);               // a dialog holds the game: the fade goes on regardless
    // One second is enough for the fade to reach the stored volume of 0.5, although game time
    // stands still.
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    engine.setTimeScale(1.0f);

    // With sound off the music is back on its source but stays silent until sound is on.
    engine.settings().setInt(PreferenceKeyNames::soundOn, 0);
    m->refresh();
    engine.setPaused(true);
    engine.setPaused(false);
    engine.runFor(1.0f);
    EXPECT_EQ(music->clip(), bg);
    EXPECT_FALSE(music->isPlaying());
    engine.settings().setInt(PreferenceKeyNames::soundOn, 1);
    m->refresh();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, PlayMusicFadesTheOldMusicOutAndTheNamedOneIn) {
    SoundManager* m = create();
    SoundManager::playMusic("menu");
    // The old clip stays on the source while it fades out; the new one replaces it only after
    // that, so both are heard through the same source.
    engine.runFor(0.3f);
    EXPECT_EQ(music->clip(), bg);
    EXPECT_LT(music->volume(), 1.0f);
    engine.runFor(0.5f);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name, "menu");
    EXPECT_TRUE(music->isPlaying());
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(music->volume(), m->musicVolumeScale());
}

TEST_F(SoundManagerTest, OnlyTheFirstManagerLivesAndItOutlivesSceneLoads) {
    EXPECT_EQ(SoundManager::instance(), nullptr);
    // The static calls can be made before any manager exists, for example from a scene that starts
    // without sound.
    SoundManager::playSound(kick);  // no manager: nothing happens
    SoundManager::playMusic("bg");

    engine.defineScene("Next", [](Engine&) {});
    SoundManager* first = create();
    // Held through a Handle because this manager is about to be destroyed; the handle then tests
    // false, where a plain pointer would dangle.
    Handle<SoundManager> second = create();
    EXPECT_EQ(SoundManager::instance(), first);
    engine.loadScene("Next");
    engine.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance(), first);
    EXPECT_TRUE(first->gameObject().persistent());
}

TEST_F(SoundManagerTest, EveryEffectFieldIsNamedAndLoaded) {
    SoundManager* m = create();
    m->loadClips(*backend);
    for (const auto& f : SoundManager::clipFields()) {
        SoundClip* c = m->clipByName(f.name);
        ASSERT_NE(c, nullptr) << f.name;
        ASSERT_NE(*c, nullptr) << f.name;
        EXPECT_EQ((*c)->name, f.name);
    }
    // Lookup goes by the field's exact spelling, so the two similar names differ: one gives the
    // address of the field, the other null.
    EXPECT_EQ(m->clipByName("pruchaseSuccess"), &m->pruchaseSuccess);
    EXPECT_EQ(m->clipByName("purchaseSuccess"), nullptr);
}

TEST(SoundContent, TheFirstSceneGetsEveryEffectAndTheLaunchMusic) {
    Engine engine;  // sounds are read from the shipped assets
    SoundManager* m = addSoundManager(engine);
    // A second call returns the existing manager instead of adding another.
    EXPECT_EQ(addSoundManager(engine), m);
    for (const auto& f : SoundManager::clipFields()) {
        const SoundClip& c = m->*f.field;
        ASSERT_NE(c, nullptr) << f.name;
        // The bounds catch a clip that decoded to almost nothing or one far too long for an
        // effect.
        EXPECT_GT(c->length, 0.02f) << f.name;
        EXPECT_LT(c->length, 4.0f) << f.name;
    }
    AudioSource* music = m->musicAudioSource.get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name, "bg");
    EXPECT_NEAR(music->clip()->length, 24.0f, 0.01f);
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace brv
