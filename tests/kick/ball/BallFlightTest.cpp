#include <gtest/gtest.h>

#include "KickField.hpp"

namespace brv::test {
namespace {

const glm::vec3 kGoalMiddle = KickPitch::kDoorPos + glm::vec3(0, 1, 0);

// Runs until the ball's centre crosses the goal line; false if it never does in 3 s.
bool flyToGoalLine(KickField& f, float& seconds, glm::vec3& at) {
    seconds = 0.0f;
    for (int i = 0; i < 180; ++i) {
        f.engine.step();
        seconds += 1.0f / 60.0f;
        if (f.pos().z >= KickPitch::kGoalLineZ) {
            at = f.pos();
            return true;
        }
    }
    return false;
}

TEST(BallFlight, FullPowerShotFrom25MetresReachesTheGoalInAboutASecond) {
    // Driven (centre), low, waist-high and head-high contacts.
    for (float ty : {0.0f, -0.1f, -0.15f, -0.2f}) {
        SCOPED_TRACE(ty);
        KickField f;
        f.kick(f.aimAt(kGoalMiddle), 1.0f, {0, ty});
        const float speed = glm::length(f.body->velocity());
        EXPECT_GE(speed, 25.0f);
        EXPECT_LE(speed, 33.0f);
        float t = 0.0f;
        glm::vec3 at{0.0f};
        ASSERT_TRUE(flyToGoalLine(f, t, at));
        EXPECT_GT(t, 0.8f);
        EXPECT_LT(t, 1.3f);
        EXPECT_LT(at.y, KickPitch::kBarHeight);  // under the bar
        EXPECT_TRUE(f.runUntil([&] { return f.decided(); }, 1.0f));
        EXPECT_TRUE(f.session->isWin());
    }
}

TEST(BallFlight, SideContactCurlsAwayFromTheStruckSide) {
    float deflection[5];
    const float taps[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        KickField f;
        f.kick(f.aimAt(kGoalMiddle), 1.0f, {taps[i], -0.15f});
        float t = 0.0f;
        glm::vec3 at{0.0f};
        ASSERT_TRUE(flyToGoalLine(f, t, at));
        deflection[i] = at.x;
    }
    EXPECT_EQ(deflection[2], 0.0f);  // no side spin flies straight
    // A strike right of the centre bends the ball toward -x, and the other way alike.
    EXPECT_LT(deflection[3], -1.0f);
    EXPECT_LT(deflection[4], deflection[3]);
    EXPECT_LT(deflection[4], -2.0f);
    EXPECT_NEAR(deflection[0], -deflection[4], 1e-3f);
    EXPECT_NEAR(deflection[1], -deflection[3], 1e-3f);
}

TEST(BallFlight, CurlIsWeakerBeyondThirtyMetresFromTheShot) {
    auto turnOfOneStep = [](float fromShot) {
        KickField f;
        f.session->shooted = true;
        f.place({0, 10, 0});
        f.ball->startPos = {0, 10, -fromShot};
        f.body->setVelocity({0, 0, 20});
        f.body->setAngularVelocity({0, 10, 0});
        f.engine.step();
        glm::vec3 v = f.body->velocity();
        return std::atan2(v.x, v.z);
    };
    const float near = turnOfOneStep(10.0f), far = turnOfOneStep(31.0f);
    EXPECT_GT(near, 0.0f);  // positive spin turns +z toward +x
    EXPECT_NEAR(near / far, 1.0f / 0.35f, 0.01f);
    // 10 rad/s at full reach: 10 * 0.35 * 0.65 (no career's spin) * 0.0835 degrees a step.
    EXPECT_NEAR(glm::degrees(near), 10 * 0.35f * 0.65f * 0.0835f, 1e-4f);
}

TEST(BallFlight, DipPullsDownAShotThatWouldClearTheBar) {
    auto crossingHeight = [](float drop, float& gravity) {
        KickField f;
        f.place({0, KickPhysics::kBallRadius, 30.5f});
        f.engine.step();
        f.ball->dropRatio = drop;
        f.kick(f.aimAt(kGoalMiddle), 1.0f, {0, -0.3f});
        gravity = 11.0f;
        for (int i = 0; i < 120 && f.pos().z < KickPitch::kGoalLineZ; ++i) {
            f.engine.step();
            gravity = std::max(gravity, f.ball->realGravity());
        }
        return f.pos().y;
    };
    float g0 = 0, g1 = 0;
    const float none = crossingHeight(0.0f, g0), full = crossingHeight(1.0f, g1);
    EXPECT_GT(none, KickPitch::kBarHeight + 0.5f);
    EXPECT_LT(full, none - 1.0f);
    EXPECT_FLOAT_EQ(g0, 11.0f);
    EXPECT_FLOAT_EQ(g1, 11.0f * 2.2f);
}

TEST(BallFlight, ShotsAwayFromTheGoalOrLowNeverDip) {
    KickField f;
    f.kick({0, 0, -1}, 1.0f, {0, -0.4f});
    for (int i = 0; i < 120; ++i) {
        f.engine.step();
        ASSERT_FLOAT_EQ(f.ball->realGravity(), 11.0f);
    }
}

TEST(BallFlight, ARollingBallSlowsAndStops) {
    KickField f;
    f.kick(f.aimAt(kGoalMiddle), 0.0f, {0, 0});  // P = 0.3: a soft pass along the ground
    ASSERT_TRUE(f.runUntil([&] { return f.body->velocity() == glm::vec3(0.0f); }, 12.0f));
    EXPECT_TRUE(f.ball->grounded);
    EXPECT_NEAR(f.pos().y, KickPhysics::kBallRadius, 0.02f);
    EXPECT_GT(f.pos().z, 30.0f);
    EXPECT_LT(f.pos().z, KickPitch::kGoalLineZ);
}

TEST(BallFlight, ARollingBallStaysGroundedFromTileToTile) {
    KickField f;
    f.place({-10, KickPhysics::kBallRadius, 49.5f});  // wide of the goal, about to go out
    f.body->setVelocity({0, -0.5f, 0});               // set down on the turf
    f.engine.runFrames(3);
    ASSERT_TRUE(f.ball->grounded);
    f.session->shooted = true;
    f.body->setVelocity({0, 0, 4.0f});
    for (int i = 0; i < 90; ++i) {
        f.engine.step();
        ASSERT_TRUE(f.ball->grounded) << f.pos().z;
    }
    EXPECT_GT(f.pos().z, 50.9f);  // over the seam behind the goal line
}

// Many seeded shots, run twice: the same seed gives the same flight, bit for bit, and no
// position is ever not a number.
TEST(BallFlight, SeededShotsRepeatExactlyAndStayFinite) {
    auto run = [](unsigned seed) {
        SeededDraw draw(seed);
        KickField f;
        f.place({draw(-20, 20), KickPhysics::kBallRadius, draw(10, 45)});
        f.engine.step();
        f.session->superPower = draw(0, 1) < 0.2f;
        glm::vec3 target = KickPitch::kDoorPos + glm::vec3(draw(-6, 6), draw(0, 4), 0);
        f.kick(f.aimAt(target), draw(0, 1.25f), {draw(-1, 1), draw(-1, 1)});
        std::vector<glm::vec3> path;
        for (int i = 0; i < 240; ++i) {
            f.engine.step();
            path.push_back(f.pos());
            EXPECT_TRUE(finite(f.pos()) && finite(f.body->velocity()));
            const BallDropPoint& dp = f.predict->getDropPoint(BallDropPointType::SECOND);
            EXPECT_TRUE(finite(dp.pos) && std::isfinite(dp.reachTime));
        }
        return path;
    };
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        auto a = run(seed), b = run(seed);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]);
    }
}

}  // namespace
}  // namespace brv::test
