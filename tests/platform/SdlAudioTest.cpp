/*
 * Plays clips through the SDL audio backend in real time, first with no device and then with SDL's
 * dummy one, and checks which voices say they are playing. AudioDriver sets an environment
 * variable that has to be in place before the backend is constructed, so it is declared ahead of
 * the backend in the tests and in the fixture. The checks sleep and then compare with clip
 * lengths, so changing a delay, a pitch or a clip means working out the sleeps again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/services/Resources.hpp"
#include "platform/audio/SdlAudio.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Runs SDL with the named audio driver: "dummy" is a device that hears nothing, an unknown
// name is no device at all.
struct AudioDriver {
    // The 1 lets setenv replace a value that is already set. The destructor removes the variable,
    // so the choice of driver ends with the object.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudio, WithoutADeviceItSaysSoOnceAndKeepsTheTimeline) {
    AudioDriver none("no-such-driver");
    test::LogCapture log;
    SdlAudioBackend audio;
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.hasError("no audio device"));

    auto click = audio.loadClip("sounds/btnClickSound");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length, 0.06f, 0.001f);
    EXPECT_NEAR(audio.loadClip("music/bg")->length, 24.0f, 0.001f);

    auto once = audio.createVoice();
    once->setClip(audio.loadClip("sounds/kickBallSound"));  // 0.4 s
    once->play(0.2f);
    EXPECT_TRUE(once->playing());  // during its delay too
    // The delay ended at 0.2 s and the 0.4 s clip runs until 0.6 s, so at 0.35 s it still plays.
    sleepFor(0.35);
    EXPECT_TRUE(once->playing());
    // This makes 0.8 s in all, 0.2 s past the end of the clip.
    sleepFor(0.45);
    EXPECT_FALSE(once->playing());

    auto looping = audio.createVoice();
    looping->setClip(click);
    looping->setLoop(true);
    looping->play(0.0f);
    // Longer than the 0.06 s click, so looping alone keeps the voice playing.
    sleepFor(0.1);
    EXPECT_TRUE(looping->playing());
    looping->pause();
    EXPECT_FALSE(looping->playing());
    looping->resume();
    EXPECT_TRUE(looping->playing());
    looping->stop();
    EXPECT_FALSE(looping->playing());
    // Still the one error from construction: playing without a device adds none.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SdlAudio, MissingOrDamagedClipsAreReportedByName) {
    AudioDriver none("no-such-driver");
    test::LogCapture log;
    SdlAudioBackend audio;
    EXPECT_EQ(audio.loadClip("sounds/noSuchSound"), nullptr);
    EXPECT_TRUE(log.hasError("sounds/noSuchSound"));

    const auto dir = std::filesystem::temp_directory_path() / "brv-sdl-audio-test";
    std::filesystem::create_directories(dir / "sounds");
    // The file is found and begins like a WAV, but has no format or sound data to decode.
    std::ofstream(dir / "sounds/broken.wav") << "RIFF....WAVEjunk";
    // The backend reads through the installed Resources, so this swap redirects the next load. The
    // assets folder is installed again before the temporary one is deleted.
    Resources::install(std::make_unique<FolderResources>(dir));
    EXPECT_EQ(audio.loadClip("sounds/broken"), nullptr);
    EXPECT_TRUE(log.hasError("sounds/broken"));
    Resources::install(
        std::make_unique<FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    std::filesystem::remove_all(dir);

    auto voice = audio.createVoice();
    voice->setClip(nullptr);
    voice->play(0.0f);  // nothing to play: no crash, not playing
    EXPECT_FALSE(voice->playing());
}

class SdlAudioDevice : public testing::Test {
protected:
    void SetUp() override {
        test::LogCapture log;
        audio = std::make_unique<SdlAudioBackend>();
        if (!audio->hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    // Members are built before SetUp runs, so the driver is chosen before the backend opens.
    AudioDriver dummy{"dummy"};
    std::unique_ptr<SdlAudioBackend> audio;
};

TEST_F(SdlAudioDevice, DelayedPitchedAndLoopedSoundsPlayForTheirTime) {
    auto kick = audio->loadClip("sounds/kickBallSound");  // 0.4 s
    ASSERT_NE(kick, nullptr);
    EXPECT_NEAR(kick->length, 0.4f, 0.001f);

    auto fast = audio->createVoice();  // pitch 4: a tenth of a second
    fast->setClip(kick);
    fast->setPitch(4.0f);
    fast->play(0.0f);
    auto late = audio->createVoice();
    late->setClip(kick);
    late->setVolume(0.5f);
    late->play(0.3f);
    auto music = audio->createVoice();
    music->setClip(kick);
    music->setLoop(true);
    music->play(0.0f);

    EXPECT_TRUE(fast->playing());
    // At 0.25 s fast is done, having needed 0.4 / 4 = 0.1 s, while late is still in its 0.3 s
    // delay.
    sleepFor(0.25);
    EXPECT_FALSE(fast->playing());
    EXPECT_TRUE(late->playing());
    sleepFor(0.2);  // late has started and sounds
    EXPECT_TRUE(late->playing());
    // At 1.15 s late is long over, as it ran from 0.3 s to 0.7 s.
    sleepFor(0.7);
    EXPECT_FALSE(late->playing());

    EXPECT_TRUE(music->playing());  // looped past its length
    music->pause();
    EXPECT_FALSE(music->playing());
    music->resume();
    EXPECT_TRUE(music->playing());
    music->stop();
    EXPECT_FALSE(music->playing());
}

TEST_F(SdlAudioDevice, ManyVoicesPlayAtOnce) {
    auto click = audio->loadClip("sounds/cheerSound");
    std::vector<std::unique_ptr<AudioVoice>> voices;
    for (int i = 0; i < 40; ++i) {  // more than the mixer's first channels
        voices.push_back(audio->createVoice());
        voices.back()->setClip(click);
        voices.back()->setPitch(1.0f + 0.1f * static_cast<float>(i));
        voices.back()->play(0.0f);
    }
    for (auto& v : voices) EXPECT_TRUE(v->playing());
    voices.clear();  // voices go before the backend and its clips: nothing is left playing
}

}  // namespace
}  // namespace brv
