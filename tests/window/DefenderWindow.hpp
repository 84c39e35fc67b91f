#pragma once
// One defender and the ball on the pitch in a real window, seen from the side and a little
// behind, and pictures of it saved for the eye once a moment has come.

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <functional>

#include "KickWindow.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {

struct DefenderWindow : KickWindow {
    GameSession* session = nullptr;
    GameObject* ball = nullptr;
    GameObject* defender = nullptr;

    // The defender stands at x with the ball 3 m to his right.
    explicit DefenderWindow(glm::vec3 facing, float x = 0.0f) {
        engine.createObject("kickScene")->addComponent<KickSceneObjects>();
        session = engine.createObject("session")->addComponent<GameSession>();
        session->shooted = true;
        StadiumBuilder::build(1);
        PitchColliders::build();
        ball = KickBall::build();
        ball->transform().setPosition({x + 3, 0.11f, 30});
        defender = KickFigure::player({"defender", false, false, 5});
        defender->transform().setPosition({x, 0, 30});
        defender->transform().setRotation(Transform::lookRotation(facing));
        look({1.5f, 1.6f, 16}, {1.0f, 0.9f, 30});
        engine.runFrames(3);
    }
    SimpleAni* ani() const { return defender->find("body")->getComponent<SimpleAni>(); }

    // Steps until the condition holds (at most 4 s of play), then saves the picture.
    bool shoot(const char* name, const std::function<bool()>& until) {
        bool met = false;
        for (int i = 0; i < 240 && !(met = until()); ++i) {
            engine.step();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 5; ++i) {  // let the picture catch up with the frame
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QImage image = host.window().view().grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QString(BRV_SCREENSHOT_DIR) + "/" + name + ".png");
        return met;
    }
};

}  // namespace brv
