// The real kick scene entered and left again and again in the game's window: each chance kind
// of a career match loads it over the career scene, which comes back after a few frames (before
// the window has drawn the scene's first picture) or after many drawn ones. Leaving must not
// break the drawing of the next scene.
#include <gtest/gtest.h>

#include <QThread>

#include "CareerWindowFixture.hpp"
#include "engine/core/Engine.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"
#include "platform/app/GameWindow.hpp"
#include "ui/league/LeagueMainView.hpp"

namespace brv {
namespace {

constexpr int kDrawnFrames = 40;  // long enough for every camera's first moves and a few poses

class KickSceneVisitTest : public test::CareerWindowFixture {
protected:
    void SetUp() override {
        CareerWindowFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(openCareer());
        openWindow(QSize(540, 960), "brv-kick-visit-settings.json", 1, true);
    }
    void toCareer() {
        engine->loadScene("LeagueScene");
        driver->frames(2);
        ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel", 10.0f));
        drawn();
    }
    void toKick(KickType kind, int frames = kDrawnFrames) {
        LevelDataCondition chance;
        chance.kickType = kind;
        LeagueLevelManager::generate(chance);
        StartLeagueKickCommand().excute(true);
        driver->frames(2);
        ASSERT_EQ(engine->activeScene(), "KickScene");
        ASSERT_NE(engine->find("kickScene"), nullptr);
        drawn(frames);
    }
    // Frames at the window's own pace, so the render thread draws each of them.
    void drawn(int frames = kDrawnFrames) {
        for (int i = 0; i < frames; ++i) {
            driver->frames(1);
            QThread::msleep(16);
        }
    }
};

TEST_F(KickSceneVisitTest, EveryChanceKindEntersAndLeavesTheDrawnKickSceneAgainAndAgain) {
    ASSERT_NO_FATAL_FAILURE(toCareer());
    struct Visit {
        KickType kind;
        int frames;
    };
    const Visit visits[] = {{KickType::FREEKICK, 1}, {KickType::NORMAL, 3},
                            {KickType::CORNOR, 5},   {KickType::SLIDELINE, kDrawnFrames},
                            {KickType::FREEKICK, 2}, {KickType::NORMAL, kDrawnFrames}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(v.kind) << " for " << v.frames);
        ASSERT_NO_FATAL_FAILURE(toKick(v.kind, v.frames));
        ASSERT_NO_FATAL_FAILURE(toCareer());
    }
    // Kick scene after kick scene, as a retried attempt does.
    ASSERT_NO_FATAL_FAILURE(toKick(KickType::NORMAL, 2));
    ASSERT_NO_FATAL_FAILURE(toKick(KickType::FREEKICK));
    ASSERT_NO_FATAL_FAILURE(toCareer());
    EXPECT_NE(LeagueMainView::instance(), nullptr);
}

TEST_F(KickSceneVisitTest, AKickSceneThatCameAndWentWhileTheWindowWasHiddenLeavesItDrawable) {
    ASSERT_NO_FATAL_FAILURE(toCareer());
    // The game in the background: logic runs on, nothing is drawn.
    host->window().view().hide();
    ASSERT_NO_FATAL_FAILURE(toKick(KickType::FREEKICK, 5));
    ASSERT_NO_FATAL_FAILURE(toCareer());
    host->window().view().show();
    drawn();
    ASSERT_NO_FATAL_FAILURE(toKick(KickType::NORMAL));
    EXPECT_TRUE(driver->screenshot("kick_visit"));
}

}  // namespace
}  // namespace brv
