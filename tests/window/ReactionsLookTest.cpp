// A goal's reactions drawn in a real window, as frame sequences for the eye: the scorer's run
// and knee slide, and the beaten keeper's despair. Each figure must stay on his feet or knees
// (no sinking, no numbers running off) while the frames are taken.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <cmath>
#include <string>

#include "KickWindow.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/keeper/KeeperSadAI.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

// Stands a figure in a built stadium under an AI that adds nothing to BaseAI, then swaps in the
// reaction's AI and photographs it at chosen moments. ReactionWindow sets up the scene objects,
// session, stadium, colliders and ball; its frame method steps the engine, checks the figure's
// position after every step and saves a numbered picture. The waits add up, since each call
// continues from where the last one stopped.
class Still : public BaseAI {};

struct ReactionWindow {
    KickWindow window;
    GameSession* session = nullptr;

    ReactionWindow() {
        window.engine.createObject("kickScene")->addComponent<KickSceneObjects>();
        session = window.engine.createObject("session")->addComponent<GameSession>();
        session->shooted = true;
        StadiumBuilder::build(1);
        PitchColliders::build();
        KickBall::build()->transform().setPosition({1.0f, 0.11f, 50.8f});
    }

    // Plays `seconds`, then saves the window as <name><n>.png.
    void frame(const std::string& name, int n, float seconds, const GameObject* figure) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            window.engine.step();
            QCoreApplication::processEvents();
            const glm::vec3 p = figure->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            ASSERT_GT(p.y, -0.1f) << name << " sank";
        }
        // About 100 ms of real time for the window to catch up; the engine is not stepped, so the
        // pose stays as it was.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QImage image = window.host.window().view().grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QString(BRV_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) +
                   QString::number(n) + ".png");
    }
};

TEST(ReactionsLook, TheScorerRunsOffAndKneeSlides) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    // Seeded before anything is built, so random choices repeat from run to run.
    Random::seed(4);
    ReactionWindow w;
    GameObject* scorer = KickFigure::player({"scorer", true, false, 3});
    scorer->transform().setPosition({0, 0, 36});
    scorer->transform().setRotation(Transform::lookRotation({0, 0, 1}));
    scorer->addComponent<Still>();
    w.window.look({28, 5.0f, 24}, {0, 0.8f, 28});
    w.window.engine.runFrames(3);
    w.session->setIsWin(true);
    // Still is found through its base class, and setAI starts the celebration from it after three
    // idle frames.
    scorer->getComponent<BaseAI>()->setAI<CelebrateAI>();
    // Pauses between pictures, not times from the start: the six fall at 0.3, 0.8, 1.4, 1.9, 2.3
    // and 3.3 seconds.
    const float waits[] = {0.3f, 0.5f, 0.6f, 0.5f, 0.4f, 1.0f};
    for (int i = 0; i < 6; ++i) w.frame("celebration", i + 1, waits[i], scorer);
}

TEST(ReactionsLook, TheBeatenKeeperDespairs) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(2);
    ReactionWindow w;
    GameObject* keeper = KickFigure::keeper({"keeper", false, true, 7});
    // He looks along -z, away from the ball, which lies 1.6 behind him at z = 50.8.
    keeper->transform().setPosition({0.5f, 0, 49.2f});
    keeper->transform().setRotation(Transform::lookRotation({0, 0, -1}));
    keeper->addComponent<Still>();
    w.window.look({2, 1.8f, 42}, {0.3f, 0.9f, 49.2f});
    w.window.engine.runFrames(3);
    w.session->setIsWin(true);
    keeper->getComponent<BaseAI>()->setAI<KeeperSadAI>();
    // The pictures fall at 0.2, 0.6, 1.1 and 1.9 seconds.
    const float waits[] = {0.2f, 0.4f, 0.5f, 0.8f};
    for (int i = 0; i < 4; ++i) w.frame("keeper_despair", i + 1, waits[i], keeper);
}

}  // namespace
}  // namespace brv
