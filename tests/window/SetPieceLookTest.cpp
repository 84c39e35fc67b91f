// A free-kick wall and a defender's clearances drawn in a real window: the wall braced before
// the kick and at the top of its jump, a clearance as the ball leaves the foot, and an
// overhead clearance in the air. The pictures are saved for the eye.
#include <gtest/gtest.h>

#include "DefenderWindow.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/KickBallOutAI.hpp"
#include "kick/ai/defender/PlayerWallAI.hpp"
#include "kick/ball/Ball.hpp"

namespace brv {
namespace {

TEST(SetPieceLook, TheWallBracesAndJumpsAtTheFreeKick) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(2);
    DefenderWindow w({0, 0, -1}, -0.44f);  // the wall's middle before the camera
    w.session->shooted = false;
    w.ball->transform().setPosition({1, 0.11f, 21});
    std::vector<GameObject*> wall{w.defender};
    for (int i = 1; i < 4; ++i) {
        GameObject* p = KickFigure::player({"wall", false, false, static_cast<unsigned>(5 + i)});
        p->transform().setPosition({-0.44f + 0.96f * static_cast<float>(i), 0, 30});
        wall.push_back(p);
    }
    for (GameObject* p : wall) {
        w.session->enemeys.push_back(p);
        p->addComponent<PlayerWallAI>();
    }
    int frames = 0;
    EXPECT_TRUE(w.shoot("wall_braced", [&] { return ++frames > 30; }));
    // Over the wall, 3 m up as it passes.
    auto* rig = w.ball->getComponent<Rigidbody>();
    const float seconds = 0.6f;
    rig->setVelocity(glm::vec3(0, 2.9f, 9) / seconds +
                     glm::vec3(0, 0.5f * Ball::kGravity * seconds, 0));
    w.session->shooted = true;
    w.ball->getComponent<Ball>()->reset();
    float last = 0.0f;
    EXPECT_TRUE(w.shoot("wall_jump", [&] {
        float top = 0.0f;
        for (GameObject* p : wall) top = std::max(top, p->transform().position().y);
        const bool peak = top > 0.3f && top < last;
        last = top;
        return peak;
    }));
    EXPECT_TRUE(w.shoot("wall_landed", [&] {
        for (GameObject* p : wall)
            if (p->getComponent<PlayerWallAI>()) return false;
        return true;
    }));
}

// A ball at his heels: the turning kick, its end and the get-up after it.
TEST(SetPieceLook, ATurningClearanceAndTheGetUp) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(2);
    DefenderWindow w({0, 0, 1});
    GameObject* mate = w.engine.createObject("mate");
    mate->transform().setPosition({0, 0, 10});
    w.session->teamMates.push_back(mate);
    w.ball->transform().setPosition({0, 0.11f, 29.6f});
    w.ball->getComponent<Rigidbody>()->setVelocity({});
    auto* clear = w.defender->addComponent<KickBallOutAI>();
    clear->touchPoint = TouchPoint::LOW;
    EXPECT_TRUE(w.shoot("clearance_turn", [&] {
        return glm::length(w.ball->getComponent<Rigidbody>()->velocity()) > 5;
    }));
    EXPECT_EQ(clear->_aniName, "turnBackKick");
    int frame = 0;
    EXPECT_TRUE(w.shoot("clearance_turn_end", [&] {
        return w.ani()->currentAniName() == "turnBackKick" && w.ani()->currentFrame() == 6 &&
               ++frame > 3;
    }));
    int up = 0;
    EXPECT_TRUE(w.shoot("clearance_turn_getup",
                        [&] { return w.ani()->currentAniName() == "getup" && ++up > 3; }));
}

TEST(SetPieceLook, AClearanceAndAnOverheadClearance) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    struct Shot {
        const char* name;
        TouchPoint point;
        glm::vec3 ball;
        const char* kick;
    } shots[] = {
        {"clearance_kick", TouchPoint::LOW, {0.2f, 0.11f, 29.6f}, "kickout"},
        {"clearance_overhead", TouchPoint::TOP, {0, 2.0f, 30.7f}, "shoot_daogua"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        Random::seed(3);
        DefenderWindow w({0, 0, -1});
        // Teammates on both sides leave him only the ways near straight back.
        for (float x : {-7.4f, 7.4f}) {
            GameObject* mate = w.engine.createObject("mate");
            mate->transform().setPosition({x, 0, 24.8f});
            w.session->teamMates.push_back(mate);
        }
        w.ball->transform().setPosition(s.ball);
        w.ball->getComponent<Rigidbody>()->setVelocity({});
        auto* clear = w.defender->addComponent<KickBallOutAI>();
        clear->touchPoint = s.point;
        float last = 0.0f;
        EXPECT_TRUE(w.shoot(s.name, [&] {
            const float y = w.defender->transform().position().y;
            const bool moving = glm::length(w.ball->getComponent<Rigidbody>()->velocity()) > 5;
            const bool peak = s.point != TouchPoint::TOP || (y > 0.2f && y < last);
            last = y;
            return moving && peak;
        }));
        EXPECT_EQ(clear->_aniName, s.kick);
        if (s.point != TouchPoint::TOP) continue;
        int up = 0;
        EXPECT_TRUE(w.shoot("clearance_overhead_getup",
                            [&] { return w.ani()->currentAniName() == "getup" && ++up > 3; }));
    }
}

}  // namespace
}  // namespace brv
