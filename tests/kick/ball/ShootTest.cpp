#include <gtest/gtest.h>

#include "KickField.hpp"
#include "career/player/SKillDataUtil.hpp"
#include "kick/shot/ShotKicker.hpp"

namespace brv::test {
namespace {

constexpr glm::vec3 kAhead{0, 0, 1};

// The stored force and spin of one kick, before the launch.
struct ForceCase {
    const char* name;
    float power;
    glm::vec2 tap;
    bool superPower;
    glm::vec3 force;  // expected, before the power skill
    glm::vec3 spin;
};

TEST(Shoot, ForceAndSpinFollowPowerAndContactPoint) {
    const float r = SKillDataUtil::powerRatio();  // no career: 0.87
    const float bottomLift = 1.25f + (1.25f - 0.5f * r);
    const ForceCase cases[] = {
        // Centre: pushed down by a quarter of P, full backspin of 8, no side spin.
        {"centre", 1.0f, {0, 0}, false, glm::vec3(0, -0.25f, 1) * 0.335f, {8, 0, 0}},
        // No power still kicks with P = 0.3.
        {"no power", 0.0f, {0, 0}, false, glm::vec3(0, -0.075f, 1) * 0.3f * 0.335f, {8, 0, 0}},
        {"very bottom", 1.0f, {0, -1}, false, glm::vec3(0, bottomLift, 1) * 0.335f, {5, 0, 0}},
        {"half below",
         0.5f,
         {0, -0.5f},
         false,
         glm::vec3(0, 0.5f * (1.25f + 0.5f * (1.25f - 0.5f * r)), 1) * 0.65f * 0.335f,
         {7.5f, 0, 0}},
        // Right of the centre: eased 1 - 0.5^3, times 1 + P/2; spin about y negative.
        {"right edge",
         1.0f,
         {0.5f, 0},
         false,
         glm::vec3(0, -0.25f, 1) * 0.335f,
         {8, -0.25f * 36 * 1.5f * 0.875f, 0}},
        {"left full",
         1.0f,
         {-1, 0},
         false,
         glm::vec3(0, -0.25f, 1) * 0.335f,
         {8, 0.25f * 36 * 1.5f, 0}},
        // Super power ignores power and maxForce and keeps 0.8 of the vertical.
        {"super", 1.25f, {0, -1}, true, glm::vec3(0, 0.8f * bottomLift, 1) * 0.53f, {5, 0, 0}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        KickField f;
        f.session->superPower = c.superPower;
        f.kick(kAhead, c.power, c.tap);
        EXPECT_NEAR(glm::length(f.shot->force() - c.force), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(f.shot->spin() - c.spin), 0.0f, 1e-4f);
        // The launch: the impulse times the power skill over the mass, and the spin.
        EXPECT_NEAR(glm::length(f.body->velocity() - c.force * r / KickPhysics::kBallMass), 0.0f,
                    1e-3f);
        EXPECT_NEAR(glm::length(f.body->angularVelocity() - c.spin), 0.0f, 1e-4f);
        EXPECT_TRUE(f.session->shooted);
        EXPECT_TRUE(f.session->touchedBigBall);
    }
}

TEST(Shoot, KindsOfKickCarryTheirShareAndTheSameSpin) {
    const std::pair<SHOOT_TYPE, float> kinds[] = {{SHOOT_TYPE::NORMAL, 1.0f},
                                                  {SHOOT_TYPE::BICYCLE, 1.0f},
                                                  {SHOOT_TYPE::HEAD, 0.95f},
                                                  {SHOOT_TYPE::HEEL, 0.7f}};
    for (auto [type, share] : kinds) {
        KickField f;
        // A kicker state takes the kick and releases it with its own kind.
        struct Kicker : Component, ShotKicker {
            SHOOT_TYPE type;
            void shoot(Shoot& s) override { kept = &s; }
            Shoot* kept = nullptr;
        };
        GameObject* figure = f.engine.createObject("kicker");
        auto* kicker = figure->addComponent<Kicker>();
        f.session->lastHitBallPlayer = figure;
        f.kick(kAhead, 1.0f, {0.3f, -0.2f});
        EXPECT_FALSE(f.session->shooted) << "the kicker has not released it yet";
        ASSERT_EQ(kicker->kept, f.shot);
        f.shot->realShoot(type);
        glm::vec3 expected =
            f.shot->force() * share * SKillDataUtil::powerRatio() / KickPhysics::kBallMass;
        EXPECT_NEAR(glm::length(f.body->velocity() - expected), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(f.body->angularVelocity() - f.shot->spin()), 0.0f, 1e-4f);
    }
}

TEST(Shoot, LeavesTheFootAboveTheGroundAndStartsTheFlightThere) {
    KickField f;
    f.place({1, 0.05f, 30});  // pressed into the turf
    f.kick(kAhead, 1.0f, {0, -0.2f});
    // At least 0.33, then raised 0.1 as it leaves the foot.
    EXPECT_NEAR(f.pos().y, 0.43f, 1e-5f);
    EXPECT_EQ(f.ball->startPos, f.pos());
    EXPECT_FALSE(f.ball->grounded);
    EXPECT_TRUE(f.session->kickBallEffect);
    // The shot's burst goes off where the ball leaves the foot.
    GameObject* burst = f.engine.find("ShootEffect");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().position(), f.pos());
}

TEST(Shoot, LostAttemptLaunchesNothingAndAMissedBallKeepsItsPace) {
    {
        KickField f;
        f.session->setIsLose(true);
        f.kick(kAhead, 1.0f, {0, -0.2f});
        EXPECT_FALSE(f.session->shooted);
        EXPECT_EQ(f.body->velocity(), glm::vec3(0.0f));
    }
    {
        KickField f;
        f.session->dontCatchBall = true;
        f.session->lastBallVel = {1, 0, 6};
        f.kick(kAhead, 0.0f, {0, 0});
        EXPECT_TRUE(f.session->shooted);
        EXPECT_EQ(f.body->velocity(), glm::vec3(1, 0, 6));
        EXPECT_EQ(f.body->angularVelocity(), glm::vec3(0.0f));
        EXPECT_FALSE(f.session->kickBallEffect);
        EXPECT_EQ(f.engine.find("ShootEffect"), nullptr);
    }
}

}  // namespace
}  // namespace brv::test
