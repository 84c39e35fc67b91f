// The developers' aids in the game's window: a development run's kick scene carries the marker
// over the last toucher, the camera footprint in yellow, the list of shoe effects in use and,
// on F1, the frame-rate read-out; a player's run shows none of them, and its title page has no
// button that empties the settings store.
#include <gtest/gtest.h>

#include <QImage>
#include <QThread>

#include "CareerWindowFixture.hpp"
#include "GameWindowFixture.hpp"
#include "app/scenes/StartScene.hpp"
#include "data/config/GameConfig.hpp"
#include "debug/aids/BuffNameRender.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

constexpr int kShoes = 6;  // a pair with an aiming line

class DebugAidsWindowTest : public test::CareerWindowFixture {
protected:
    // Starts a free kick with the shoes on, as a development run or a player's run. The run kind
    // and the shoes are set before the kick scene loads, so they already stand when it is built. A
    // failed ASSERT leaves only the function it is in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void open(bool editor) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        // The cast to a reference throws std::bad_cast if the engine runs on other platform
        // services.
        dynamic_cast<FixedPlatformServices&>(engine->platform()).setEditorRun(editor);
        auto& vo = test::HubCareer::career();
        vo.addItem(kShoes);
        vo.addUsingItem(kShoes);
        openWindow(QSize(540, 960), "brv-debug-aids-settings.json", 1, true);
        LevelDataCondition chance;
        chance.kickType = KickType::FREEKICK;
        LeagueLevelManager::generate(chance);
        StartLeagueKickCommand().excute(true);
        drawn(40);
        ASSERT_EQ(engine->activeScene(), "KickScene");
    }
    // Sleeps after each frame so that real time passes along with the frame count: 40 frames take
    // at least 640 ms.
    void drawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver->frames(1);
            QThread::msleep(16);
        }
    }
    // The key stays down across one whole frame, so code that reads input once per frame sees it;
    // the three frames after the release let its effect appear.
    void press(Key key) {
        engine->input().keyDown(key);
        driver->frames(1);
        engine->input().keyUp(key);
        drawn(3);
    }
    // Pixels of the footprint's yellow in the window's picture.
    int yellowPixels() {
        const QImage image = host->window().view().grabWindow();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Each comparison chain adds 0 or 1. A pixel of (255, 235, 4) counts, while pure
                // yellow (255, 255, 0) does not, since its green is over the upper bound.
                n += c.red() > 235 && c.green() > 215 && c.green() < 250 && c.blue() < 40;
            }
        return n;
    }
    std::vector<std::string> buffRows() const {
        std::vector<std::string> out;
        for (BuffNameRender* row : engine->findObjectsOfType<BuffNameRender>())
            out.push_back(row->gameObject().find("Text")->getComponent<UiText>()->text());
        return out;
    }
};

TEST_F(DebugAidsWindowTest, ADevelopmentRunShowsTheAidsClearOfThePlayControls) {
    ASSERT_NO_FATAL_FAILURE(open(true));
    EXPECT_NE(engine->find("kickScene/debugAids/lastHitBallMarker"), nullptr);
    EXPECT_EQ(buffRows(), ShoesBuff::getBuffs());
    // Two empty lists would also be equal, so the count proves that the shoes really gave a row.
    EXPECT_EQ(buffRows().size(), 1u);
    EXPECT_GT(yellowPixels(), 500) << "marker and footprint";
    EXPECT_TRUE(driver->screenshot("kick_debug_aids_editor"));

    press(Key::F1);
    EXPECT_TRUE(engine->find("kickScene/debugAids/fpsReadout"));
    EXPECT_TRUE(driver->screenshot("kick_debug_aids_fps"));
}

TEST_F(DebugAidsWindowTest, APlayersRunShowsNone) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    EXPECT_EQ(engine->find("kickScene/debugAids/lastHitBallMarker"), nullptr);
    EXPECT_EQ(engine->find("BuffInKickScene"), nullptr);
    // Pressed here too, so the missing read-out shows that the key does nothing in this run.
    press(Key::F1);
    EXPECT_EQ(engine->find("kickScene/debugAids/fpsReadout"), nullptr);
    EXPECT_LT(yellowPixels(), 50);
    EXPECT_TRUE(driver->screenshot("kick_debug_aids_player"));
}

class TitleDebugButtonTest : public test::GameWindowFixture {};

TEST_F(TitleDebugButtonTest, TheSettingsClearingButtonShowsOnlyInADebugRun) {
    engine->settings().setInt(LM::kLangIdSetting, 1);
    const std::string button = std::string("StartPageView/") + StartScene::kClearCacheButton;
    for (bool debug : {false, true}) {
        // Set before the load, because each pass builds the title page anew.
        GameConfig::IS_DEBUG = debug;
        engine->loadScene(GameSetup::kFirstScene);
        driver->frames(2);
        // Once this button is there the page is up, so a missing debug button is not merely late.
        ASSERT_TRUE(driver->waitFor("StartPageView/Panel/btns/newBtn"));
        EXPECT_EQ(engine->find(button) != nullptr, debug);
    }
}

}  // namespace
}  // namespace brv
