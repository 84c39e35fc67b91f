// A defender's slide tackle and his header jump drawn in a real window from the side: the
// pictures are saved for the eye, mid-slide, as he gets up, and at the top of the jump.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <functional>

#include "KickWindow.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpAI.hpp"
#include "kick/ai/defender/SlideTacleAI.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

struct DefenderWindow : KickWindow {
    GameSession* session = nullptr;
    GameObject* ball = nullptr;
    GameObject* defender = nullptr;

    // The defender stands at x with the ball 3 m to his right.
    explicit DefenderWindow(glm::vec3 facing, float x = 0.0f) {
        ball = pitchWithBall({x + 3, 0.11f, 30});
        session = GameSession::instance;
        session->shooted = true;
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
        stepAndSave(name, until, 240, &met);
        return met;
    }
};

TEST(DefenderLook, ASlideTackleAcrossTheBallAndTheGetUp) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(4);
    DefenderWindow w({1, 0, 0}, -2.0f);
    w.defender->addComponent<SlideTacleAI>();
    EXPECT_TRUE(
        w.shoot("defender_slide", [&] { return w.defender->transform().position().x > -0.5f; }));
    EXPECT_EQ(w.ani()->currentAniName(), "slideTacle");
    EXPECT_TRUE(
        w.shoot("defender_slide_getup", [&] { return w.ani()->currentAniName() == "getup"; }));
}

TEST(DefenderLook, AHeaderJumpAtAHighBall) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(6);
    DefenderWindow w({0, 0, -1});
    // A ball 4 m off coming at his head, 2.6 m up as it arrives.
    auto* rig = w.ball->getComponent<Rigidbody>();
    w.ball->transform().setPosition({0, 2.5f, 26});
    const float seconds = 0.3f;
    rig->setVelocity(glm::vec3(0, 0.1f, 4) / seconds +
                     glm::vec3(0, 0.5f * Ball::kGravity * seconds, 0));
    w.ball->getComponent<Ball>()->reset();
    w.defender->addComponent<EnemeyPlayerAI>()->reactTimeMultiper = 0.0f;
    float last = 0.0f;
    EXPECT_TRUE(w.shoot("defender_jump", [&] {
        const float y = w.defender->transform().position().y;
        const bool top = w.defender->getComponent<EnemeyPlayerJumpAI>() && y > 0.2f && y < last;
        last = y;
        return top;
    }));
}

}  // namespace
}  // namespace brv
