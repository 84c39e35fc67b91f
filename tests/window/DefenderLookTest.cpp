// A defender's slide tackle and his header jump drawn in a real window from the side: the
// pictures are saved for the eye, mid-slide, as he gets up, and at the top of the jump.
#include <gtest/gtest.h>

#include "DefenderWindow.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpAI.hpp"
#include "kick/ai/defender/SlideTacleAI.hpp"
#include "kick/ball/Ball.hpp"

namespace brv {
namespace {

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
