// A teammate's dragged run, drawn in a real window: the line and ring of the run before the
// kick, then the teammate on his way to the ring once the ball is struck.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include "KickWindow.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendRunDestinationAI.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragPlayerDestination.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TeammateLevel.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

struct RunWindow : KickWindow {
    RunWindow() : KickWindow(QSize(360, 640)) {}
    // Needs the kick scene to be built already, since it projects through the camera of
    // InitScene's instance.
    glm::vec2 onScreen(glm::vec3 world) const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        return glm::vec2(cam->worldToScreenPoint(world));
    }
    // Plays a one-finger drag over twelve frames: press, ten equal moves, release. Each event gets
    // a frame of its own, so the game sees the finger travel instead of jump. From x 100 to 200
    // the third move is at 130, and the tenth is at the release point.
    void drag(glm::vec2 from, glm::vec2 to) {
        Input& in = engine.input();
        in.pointerDown(0, from);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            in.pointerMove(0, from + (to - from) * (float(i) / 10.0f));
            frames(1);
        }
        in.pointerUp(0, to);
        frames(1);
    }
    void shot(const char* name) {
        frames(3);
        host.window().view().grabWindow().save(QString(BRV_SCREENSHOT_DIR) + "/" + name);
    }
};

TEST(RunDestinationLook, ATeammateRunsToTheRingDraggedForHim) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const int level = test::levelWithTeammate();
    ASSERT_GT(level, 0);
    GameSession::setLevel(level);
    RunWindow w;
    KickSceneBuilder::build(w.engine);
    w.frames(60);
    GameObject* mate = GameSession::instance->teamMates.at(1).get();
    auto* marker = DragPlayerDestination::create(*mate);
    w.frames(3);
    const glm::vec3 from = mate->transform().position();
    // The run goes outwards from the middle and forwards: a mate at x -3 is sent to x -8, one at x
    // 0 to x 5.
    const glm::vec3 wanted = from + glm::vec3(from.x < 0.0f ? -5.0f : 5.0f, 0.0f, 6.0f);
    w.drag(w.onScreen(from), w.onScreen(wanted));
    ASSERT_TRUE(marker->haveTargetPos);
    // Copied before the kick and used for the final check, because the point the marker settled on
    // need not equal the wanted one after the trip through screen coordinates.
    const glm::vec3 dest = marker->_endPos;
    w.shot("run_destination_drag.png");

    GameObject* ball = InitScene::instance->ball.get();
    const glm::vec2 b = w.onScreen(ball->transform().position());
    w.drag(b, b - glm::vec2(0.0f, 200.0f));
    w.frames(30);
    auto* panel = w.engine.findObjectOfType<TouchBallPanel>();
    ASSERT_NE(panel, nullptr);
    BigBall* big = panel->ball();
    // The big ball is seen by the panel's own camera, so onScreen, which uses the scene's camera,
    // would not give its place.
    const glm::vec2 tap =
        panel->camera()->localToScreen(glm::vec2(big->transform().localPosition()));
    w.engine.input().pointerDown(0, tap);
    w.frames(1);
    w.engine.input().pointerUp(0, tap);
    bool running = false;
    // The run's AI component on the mate marks the start. Polling stops at the first frame that
    // has it, so the 25 frames below count from there.
    for (int i = 0; i < 240 && !running; ++i) {
        w.frames(1);
        running = mate->getComponent<FriendRunDestinationAI>() != nullptr;
    }
    ASSERT_TRUE(running) << "he never set off";
    w.frames(25);
    w.shot("run_destination_running.png");
    // He must have gained over one unit: with the ring 7.8 away at the start, less than 6.8 may
    // remain.
    EXPECT_LT(glm::distance(mate->transform().position(), dest), glm::distance(from, dest) - 1.0f);
}

}  // namespace
}  // namespace brv
