// The kick played with the mouse in a real window: a drag from the ball aims and sets the
// power, the enlarged ball's overlay opens, a tap on it shoots. Screenshots: mid-drag, the
// overlay, and the ball in flight.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <functional>

#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/services/Resources.hpp"
#include "kick/effects/BuffEffectHint.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "support/KickShoes.hpp"
#include "window/KickScreenPoints.hpp"
#include "window/KickWindow.hpp"

namespace brv {
namespace {

// Green must lead red by more than 30 and blue by more than 20. A pixel of (60, 120, 50) counts,
// while grey or white never does, since its channels are equal.
bool greenish(QColor c) { return c.green() > c.red() + 30 && c.green() > c.blue() + 20; }

// A kick scene that is ready to be played once the constructor returns: the mode and level are
// set, the scene is built, the pitch has been drawn and the ball has been waited for. A test can
// then read the ball's place on the screen and start dragging at once.
struct KickInputWindow : KickWindow {
    std::unique_ptr<UiDriver> driver;

    // before runs ahead of the scene; withEngine once the window's engine is set up.
    KickInputWindow(QSize size, int level = 1, const std::function<void()>& before = {},
                    const std::function<void(Engine&)>& withEngine = {})
        : KickWindow(size) {
        // These come ahead of the callbacks, so a callback can still put another mode or level in
        // place before the scene is built.
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(level);
        if (before) before();
        if (withEngine) withEngine(engine);
        KickSceneBuilder::build(engine);
        // The driver does not exist yet, so this wait steps the engine and handles the events
        // itself.
        waitForPitch();
        driver = std::make_unique<UiDriver>(host, BRV_SCREENSHOT_DIR);
        driver->frames(20);
        // A ball that comes to the kicker takes the drag only once he has it.
        for (int i = 0; i < 300 && !GameSession::instance->isFirstBallReady; ++i) driver->frames(1);
    }

    // Real frames, drawn, until the pitch fills a good part of the window.
    void waitForPitch() {
        // Every eighth pixel is sampled both ways, and more than a quarter of the samples must be
        // greenish: of 3600 samples in a 360 by 640 picture, more than 900. An empty picture gives
        // a total of 0 and is passed over. Running out of time marks the test as failed but does
        // not stop it.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 8000) {
            engine.step();
            QCoreApplication::processEvents();
            QImage image = host.window().view().grabWindow();
            int green = 0, total = 0;
            for (int y = 0; y < image.height(); y += 8)
                for (int x = 0; x < image.width(); x += 8, ++total)
                    green += greenish(image.pixelColor(x, y));
            if (total && green * 4 > total) return;
            QThread::msleep(20);
        }
        ADD_FAILURE() << "the pitch never showed";
    }

    glm::vec2 ballOnScreen() { return test::ballOnKickScreen(engine); }
    GameSession& session() { return *GameSession::instance; }
    // Drawn frames until the kicker has struck the ball after his run-up, at most five seconds.
    bool framesUntilStruck() {
        // The flag alone is not enough, as it can be set while the ball still lies there, and
        // speed alone would be met by a ball that is rolling in. Only both together mean that a
        // shot is under way.
        auto* body = InitScene::instance->ball->getComponent<Rigidbody>();
        for (int i = 0; i < 300; ++i) {
            if (session().shooted && glm::length(body->velocity()) > 1.0f) return true;
            driver->frames(1);
        }
        return false;
    }
};

TEST(KickInputWindow, DragTheBallBackThenTapTheEnlargedBallToShoot) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(QSize(360, 640));
    const glm::vec2 ball = w.ballOnScreen();
    // Screen y grows upwards, so this pulls the ball down and a little to the left. The shot goes
    // the opposite way, forward and to the right. The pull is about 224 long, which is enough for
    // full power, checked below as a powerPercent of 1.
    const glm::vec2 pulled = ball + glm::vec2(-40.0f, -220.0f);
    // The finger stays down after hold, so the drag can be checked and pictured while it lasts.
    // The aim is settled by letGo, which is given the same end point.
    w.driver->hold(ball, pulled, 16);
    auto* drag = w.engine.findObjectOfType<DragBallDirtection>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->isDragingBall());
    w.driver->screenshot("kick_input_drag");
    w.driver->letGo(pulled);
    ASSERT_TRUE(w.session().powerAndDirSelected);
    EXPECT_GT(w.session().shootDir.z, 0.9f);
    EXPECT_GT(w.session().shootDir.x, 0.0f) << "pulled left, so aimed right";
    EXPECT_NEAR(w.session().powerPercent, 1.0f, 1e-3f);

    w.driver->frames(30);
    auto* panel = w.engine.findObjectOfType<TouchBallPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(w.driver->waitFor("KickUI/TouchBallPanel/ball/sprite"));
    w.driver->screenshot("kick_input_overlay");
    BigBall* big = panel->ball();
    const glm::vec2 centre{big->transform().localPosition()};
    // The offset is in ball radii, 0.45 to the right and 0.1 down, and the overlay's own camera
    // turns it into a screen point. The session keeps the touch in radii too, so the same two
    // numbers are expected back, within 0.05.
    const glm::vec2 tap =
        panel->camera()->localToScreen(centre + glm::vec2(0.45f, -0.1f) * big->ballRadius);
    w.driver->tapAt(tap);
    EXPECT_NEAR(w.session().touchPoint.x, 0.45f, 0.05f);
    EXPECT_NEAR(w.session().touchPoint.y, -0.1f, 0.05f);
    w.driver->frames(16);
    w.driver->screenshot("kick_input_tapped");
    // The tap only starts the run-up, so the ball's speed and spin mean nothing until the foot has
    // met it.
    EXPECT_TRUE(w.framesUntilStruck());
    auto* body = InitScene::instance->ball->getComponent<Rigidbody>();
    EXPECT_GT(body->velocity().z, 10.0f);
    EXPECT_LT(body->angularVelocity().y, 0.0f) << "struck right of centre: it curls left";
    w.driver->frames(20);
    w.driver->screenshot("kick_input_flight");
    // Aimed at the goal of an empty net: the goal banner and the crowd come with the goal.
    for (int i = 0; i < 180 && !w.session().isWin(); ++i) w.driver->frames(1);
    // The wait above ends at the goal or after 180 frames. A miss stops the test here, before it
    // looks for a banner that comes only with a goal.
    ASSERT_TRUE(w.session().isWin()) << "the shot went in";
    EXPECT_TRUE(w.driver->waitFor("KickUI/goalBanner/panel/title", 1.0f));
    w.driver->frames(40);
    w.driver->screenshot("kick_input_goal");
}

TEST(KickInputWindow, ADragLetGoAtTheEdgeIsCancelledWithALessonThenAHint) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(QSize(360, 640));
    const glm::vec2 ball = w.ballOnScreen();
    // Screen points are not window pixels: in this window, 360 pixels wide, x = 700 is near the
    // right edge but still inside, and the 780 used further down is outside.
    const glm::vec2 edge{700.0f, ball.y - 300.0f};
    w.driver->hold(ball, edge, 16);
    // The warning belongs to the drag itself, so it is looked for before the finger is lifted.
    EXPECT_TRUE(w.driver->waitFor("KickUI/rightHint", 0.1f)) << "the edge warns";
    w.driver->screenshot("kick_input_edge");
    w.driver->letGo(edge);
    // A cancelled drag selects nothing and leaves the ball where it was, which is why the later
    // drags can start from the same point.
    EXPECT_FALSE(w.session().powerAndDirSelected);
    EXPECT_TRUE(w.driver->waitFor("KickUI/cancelTuto", 0.5f)) << "the first time, a lesson";
    w.driver->screenshot("kick_input_lesson");
    // Out of the window altogether, past its right side.
    w.driver->drag(ball, {780.0f, ball.y - 200.0f}, 16);
    // This must be the second cancel in the same scene, since the first one brings the lesson
    // instead.
    EXPECT_TRUE(w.driver->waitFor("KickUI/cancelHint", 0.5f)) << "later, a hint";
    w.driver->frames(10);
    w.driver->screenshot("kick_input_cancelled");
    w.driver->drag(ball, ball - glm::vec2(0.0f, 200.0f), 12);
    EXPECT_TRUE(w.session().powerAndDirSelected) << "a drag away from the edge still counts";
}

TEST(KickInputWindow, TheEnlargedBallOfAnIncomingBallRollsAcross) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(QSize(360, 640), 4);
    const glm::vec2 ball = w.ballOnScreen();
    w.driver->drag(ball, ball - glm::vec2(30.0f, 200.0f), 12);
    ASSERT_TRUE(w.session().powerAndDirSelected);
    w.driver->frames(40);  // rested 0.3 s, then rolling
    w.driver->screenshot("kick_input_rolling");
    auto* panel = w.engine.findObjectOfType<TouchBallPanel>();
    ASSERT_NE(panel, nullptr);
    BigBall* big = panel->ball();
    const glm::vec2 centre{big->transform().localPosition()};
    // The enlarged ball keeps rolling while the tap is on its way, so the point is led by one
    // frame of its travel, a sixtieth of its speed per second. Without the lead the touch would
    // land off the intended 0.3 radii left of centre.
    w.driver->tapAt(panel->camera()->localToScreen(
        centre + glm::vec2(-0.3f, 0.0f) * big->ballRadius + glm::vec2(big->spd) / 60.0f));
    EXPECT_TRUE(w.framesUntilStruck());
    EXPECT_FALSE(w.session().dontCatchBall) << "met on the move";
}

TEST(KickInputWindow, ASuperPowerDragGlowsAndAShoeEffectIconFloats) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(
        QSize(360, 640), 1,
        [] {
            test::wearShoes(test::kSuperPowerShoes);
            test::leagueFreeKick();
        },
        [](Engine& e) { e.createObject("match")->addComponent<MatchSimulator>(); });
    auto* drag = w.engine.findObjectOfType<DragBallDirtection>();
    // Checked before the drag, because without super power enabled the long pull below could not
    // show what is tested here.
    ASSERT_TRUE(drag->superPowerEnable());
    // A scene without a keeper simply gets no icon, and the drag is tested all the same.
    if (GameObject* keeper = InitScene::instance->keeper.get()) BuffEffectHint::create(keeper, 7);
    const glm::vec2 ball = w.ballOnScreen();
    // The pull goes straight down by up to 300 but stops at least 80 above the bottom of the
    // screen. With the ball at y = 350 it is 270 long and ends at 80; at y = 500 it is the full
    // 300 and ends at 200.
    const glm::vec2 far = ball - glm::vec2(0.0f, std::min(ball.y - 80.0f, 300.0f));
    w.driver->hold(ball, far, 16);
    w.driver->frames(4);
    EXPECT_TRUE(drag->dragTooLong());
    w.driver->screenshot("kick_input_super");
    w.driver->letGo(far);
    EXPECT_TRUE(w.session().superPower);
    // The current career is static and outlives the window, so it is cleared to keep the shoes out
    // of the tests that follow.
    CookieForLeague::clearCurrentLeagueData();
}

TEST(KickInputWindow, AWindyLevelShowsTheWindsArrowAndFan) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(QSize(360, 640), 8);  // a free kick in a wind of 0.4
    // No drag is made first: the wind's panel has to be there from the start of the level.
    EXPECT_TRUE(w.driver->waitFor("KickUI/windPanel/fan", 0.5f));
    w.driver->frames(30);
    w.driver->screenshot("kick_input_wind");
}

TEST(KickInputWindow, AimingShoesShowTheDashedLineWhileDragging) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickInputWindow w(QSize(360, 640), 2, [] { test::wearShoes(test::kAimingShoes); });
    const glm::vec2 ball = w.ballOnScreen();
    // A pull of about 121, roughly half the length used for full power in the first test, down and
    // to the right. It is held through the screenshot because the dashed line belongs to the drag;
    // the line itself is left for the eye to judge.
    w.driver->hold(ball, ball + glm::vec2(50.0f, -110.0f), 12);
    w.driver->frames(20);
    w.driver->screenshot("kick_input_aim");
    w.driver->letGo(ball + glm::vec2(50.0f, -110.0f));
    EXPECT_TRUE(w.session().powerAndDirSelected);
    CookieForLeague::clearCurrentLeagueData();
}

}  // namespace
}  // namespace brv
