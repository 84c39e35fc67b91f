// The keeper diving at a shot near the post, drawn in a real window from the field: the
// picture is saved for the eye, and the dive must tip him well over while it shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>
#include <QThread>

#include "KickWindow.hpp"
#include "data/config/GlobalSetting.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/ai/keeper/KeeperFlyAI.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/FirstState.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

TEST(KeeperDiveLook, TheKeeperDivesAtAShotNearThePost) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(9);
    GlobalSetting::keeperReactMultiper = 0.3f;  // a quick keeper, who dives in time
    KickWindow window;
    Engine& engine = window.engine;
    GameHost& host = window.host;
    engine.createObject("kickScene")->addComponent<KickSceneObjects>();
    GameSession* session = engine.createObject("session")->addComponent<GameSession>();
    session->playerControlTime = 1;
    StadiumBuilder::build(1);
    PitchColliders::build();
    GameObject* ball = KickBall::build();
    ball->transform().setPosition({1.5f, 0.4f, 31});
    GameObject* keeper = KickFigure::keeper({"keeper", false, true, 7});
    keeper->transform().setPosition({0, 0, 49.2f});
    keeper->transform().setRotation(Transform::lookRotation({0, 0, -1}));
    keeper->addComponent<FirstState>(FirstStateKind::KeeperAI);
    window.look({0, 2.0f, 28}, {0.5f, 1.0f, 50});
    engine.runFrames(3);

    // Aimed just inside the post at 1.2 m, about 18 m/s.
    auto* rig = ball->getComponent<Rigidbody>();
    const glm::vec3 from = ball->transform().position(), target{2.9f, 1.2f, 50.5f};
    const float seconds = 1.1f;
    rig->setVelocity((target - from) / seconds + glm::vec3(0, 0.5f * Ball::kGravity * seconds, 0));
    session->shooted = true;
    ball->getComponent<Ball>()->reset();

    // Pictures as he tips over and as he lands.
    float tilt = 0.0f;
    int shot = 0;
    QElapsedTimer timer;
    timer.start();
    for (float at : {35.0f, 85.0f}) {
        while (timer.elapsed() < 8000 && tilt < at) {
            engine.step();
            QCoreApplication::processEvents();
            if (keeper->getComponent<KeeperFlyAI>()) tilt = KeeperBody::tilt(keeper->transform());
        }
        for (int i = 0; i < 5; ++i) {  // let the picture catch up with the frame
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QImage image = host.window().view().grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QString(BRV_SCREENSHOT_DIR) + "/keeper_dive" + QString::number(++shot) + ".png");
        EXPECT_GE(tilt, at) << "the dive tips him over";
    }
}

}  // namespace
}  // namespace brv
