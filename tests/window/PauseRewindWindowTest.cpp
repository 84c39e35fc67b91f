// The pause and the rewind offer in a real window over the kick scene as the game builds it,
// at the three portrait shapes and in the five languages: a challenge attempt paused by touch and
// resumed, then an academy run losing its last life and rewound for a gem by touch. Saves
// pause_<shape>.png and rewind_<shape>.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickView>

#include "app/KickScreens.hpp"
#include "app/scenes/KickScene.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/kick/PauseView.hpp"
#include "ui/kick/RewindView.hpp"
#include "window/KickScreensWindow.hpp"

namespace brv {
namespace {

constexpr int kChallengeLevel = 6;  // past the lessons: wall and keeper
constexpr int kAcademyLevel = 2;

class PauseRewindWindow : public testing::TestWithParam<Shape> {};

TEST_P(PauseRewindWindow, AChallengeAttemptPausesAndResumesAndALostRunIsRewound) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const Shape shape = GetParam();
    KickScreensWindow scene(shape);
    Engine& engine = scene.engine;
    UiDriver& driver = scene.driver;
    test::HubCareer::career().gems = 3;
    GameSession::retryTime = 0;

    // ---- a challenge attempt, paused and resumed by touch
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(kChallengeLevel);
    engine.loadScene("KickScene");
    driver.frames(5);
    ASSERT_TRUE(test::kickSceneReady(engine));
    ASSERT_TRUE(driver.tap("PauseBtn/btn", Pointer::Touch));
    ASSERT_TRUE(driver.waitFor("PauseView/Panel"));
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    driver.frames(3);
    EXPECT_TRUE(driver.expectNoVisibleText("UD-"));
    driver.screenshot(std::string("pause_") + shape.name);
    ASSERT_TRUE(driver.tap("PauseView/Panel/btns/resumeBtn", Pointer::Touch));
    driver.frames(2);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_EQ(engine.findObjectOfType<PauseView>(), nullptr);

    // ---- an academy run on its last life, lost wide of the goal, rewound for a gem
    GameSession::mode = GameMode::ACADEMY;
    GameSession::setLevel(kAcademyLevel);
    engine.loadScene("KickScene");
    driver.frames(5);
    ASSERT_TRUE(test::kickSceneReady(engine));
    test::session().setLife(1);
    test::ballInPlay(test::ballStart() + glm::vec3(0.0f, 0.3f, 0.0f), {14.0f, 2.0f, 10.0f});
    ASSERT_TRUE(driver.waitFor("RewindView/Panel", 8.0f));
    EXPECT_FALSE(driver.tapBlocker("PauseBtn/btn").empty()) << "no pause once it is decided";
    driver.frames(3);
    EXPECT_TRUE(driver.expectNoVisibleText("UD-"));
    driver.screenshot(std::string("rewind_") + shape.name);
    ASSERT_TRUE(driver.tap("RewindView/Panel/btns/useBtn", Pointer::Touch));
    driver.frames(5);
    ASSERT_TRUE(test::kickSceneReady(engine));
    EXPECT_EQ(GameSession::level(), kAcademyLevel);
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(test::HubCareer::career().gems, 2);
    GameSession::retryTime = 0;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PauseRewindWindow,
                         testing::Values(Shape{"9x16", 360, 640, 3}, Shape{"3x4", 480, 640, 1},
                                         Shape{"9x21", 360, 840, 4}, Shape{"9x16cn", 360, 640, 2},
                                         Shape{"3x4it", 480, 640, 5}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             return "s" + n;
                         });

}  // namespace
}  // namespace brv
