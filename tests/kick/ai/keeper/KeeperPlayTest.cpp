/*
 * Plays whole shots at a keeper on a fresh field and checks which states he passes through, what
 * his body does and how the session ends. Each shot is given as a start point, a target and a
 * flight time in seconds, and the field is then run until a wanted state appears or a time limit
 * passes. Where a test depends on chance or on his reaction speed, the seed and the global
 * multiplier are set before the field is built. On a failure the trail of his states is printed,
 * which shows where he left the expected path.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "KeeperField.hpp"
#include "data/config/GlobalSetting.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/ai/keeper/KeeperFlyHighAI.hpp"
#include "kick/ai/keeper/KeeperFlyMiddleAI.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"
#include "kick/ai/keeper/KeeperPenaltyAI.hpp"
#include "kick/ai/keeper/KeeperSaveBackAI.hpp"
#include "kick/ai/keeper/KeeperSaveLowAI.hpp"

namespace brv::test {
namespace {

TEST(KeeperPlay, HeWaitsForTheShotInHisMainStateAndReadsItOncePlayStarts) {
    KeeperField k;
    EXPECT_EQ(k.trail(), "KeeperWaitAI ");
    EXPECT_TRUE(k.rig()->isKinematic()) << "frozen while the kick waits";
    k.shoot({0, 0.3f, 30}, {0, 1.0f, 49.2f}, 1.5f);
    k.run(0.1f);
    ASSERT_NE(k.stateAs<KeeperAI>(), nullptr) << k.trail();
    EXPECT_FALSE(k.rig()->isKinematic());
    EXPECT_GT(k.stateAs<KeeperAI>()->collidePlanePoint().reachTime, 0.0f);
}

struct AtHim {
    const char* name;
    float speed;  // m/s
    bool superPower;
    bool held;
};

TEST(KeeperPlay, ABallAtHisChestIsHeldUnlessTooFastOrASuperPowerShot) {
    const AtHim cases[] = {
        {"an easy ball", 11.0f, false, true},
        {"a super-power shot", 11.0f, true, false},
        {"a fierce shot", 26.0f, false, false},
    };
    for (const AtHim& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(5);
        KeeperField k;
        k.f.session->superPower = c.superPower;
        // The start lies speed times flight time in front of him, so the ball's average speed
        // along z is the one in the table: 11 m/s puts it 14.3 m away at z 34.9, 26 m/s puts it
        // 33.8 m away at z 15.4.
        const glm::vec3 from{0, 0.4f, 49.2f - c.speed * 1.3f};
        k.shoot(from, {0, 1.1f, 49.2f}, 1.3f);
        ASSERT_TRUE(k.run(2.0f, [&] { return k.stateAs<KeeperHoldBallAI>() != nullptr; }))
            << k.trail();
        // The wait above ends as soon as the state appears. These few extra frames let it decide
        // the catch, and the state is fetched again afterwards because it may have been replaced.
        k.run(0.05f);
        auto* hold = k.stateAs<KeeperHoldBallAI>();
        ASSERT_NE(hold, nullptr) << k.trail();
        EXPECT_EQ(hold->canHold(), c.held);
        EXPECT_EQ(k.f.ball->isHolded, c.held);
        EXPECT_EQ(k.f.session->holded, c.held);
        EXPECT_EQ(k.f.session->isLose(), c.held) << "a catch ends the attempt";
        if (c.held) {
            k.run(2.0f);
            // The catching pose of the touch settles into the one at his chest.
            GameObject* point = hold->holdPointOf(TouchPoint::MIDDLE);
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(k.f.ballObject->parent(), point) << "still in his hands";
            EXPECT_LT(glm::distance(k.f.pos(), point->transform().position()), 1e-3f);
            EXPECT_NE(k.stateAs<KeeperHoldBallAI>(), nullptr);
        } else {
            EXPECT_GT(k.f.body->velocity().y, 0.0f) << "the ball pops up off him";
            EXPECT_TRUE(k.run(3.0f, [&] { return k.stateAs<KeeperAI>() != nullptr; }))
                << "back in his main state once settled: " << k.trail();
        }
    }
}

TEST(KeeperPlay, HeDivesToTheSideOfAShotNearAPostGetsUpAndReturnsToHisMainState) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Random::seed(9);
        GlobalSetting::keeperReactMultiper = 0.3f;
        KeeperField k;
        // Both x values are multiplied by side, so the second round is the mirror image of the
        // first, and diveVx * side is positive whenever he goes the right way.
        k.shoot({side * 1.5f, 0.3f, 31}, {side * 2.9f, 1.2f, 50.5f}, 1.1f);
        float maxTilt = 0.0f, diveVx = 0.0f;
        const bool dived = k.run(1.5f, [&] { return k.stateAs<KeeperFlyAI>() != nullptr; });
        ASSERT_TRUE(dived) << k.trail();
        diveVx = k.rig()->velocity().x;
        EXPECT_GT(diveVx * side, 1.0f) << "toward the ball's side";
        // The condition also does the measuring: it records his largest tilt on the way and ends
        // the run once he is back in his main state. Reading the tilt only afterwards would show
        // him upright again.
        EXPECT_TRUE(k.run(5.0f, [&] {
            maxTilt = std::max(maxTilt, KeeperBody::tilt(k.keeper->transform()));
            return k.stateAs<KeeperAI>() != nullptr;
        })) << k.trail();
        EXPECT_GE(maxTilt, KeeperFlyAI::kLyingDegrees) << "he lies full length";
        EXPECT_LT(KeeperBody::tilt(k.keeper->transform()), 1.0f) << "up again";
        // A win in the session is the shooter's goal, so this asks that the shot did not go in.
        EXPECT_FALSE(k.f.session->isWin()) << k.trail();
    }
}

TEST(KeeperPlay, PausingInMidFlightFreezesTheDiveAndResumingGivesItBack) {
    Random::seed(9);
    GlobalSetting::keeperReactMultiper = 0.3f;
    KeeperField k;
    k.shoot({1.5f, 0.3f, 31}, {2.9f, 1.2f, 50.5f}, 1.1f);
    ASSERT_TRUE(k.run(1.5f, [&] { return k.stateAs<KeeperFlyAI>() != nullptr; }));
    k.run(2.0f / 60.0f);
    // Speed and place are kept before the pause, since a frozen body can no longer tell how fast
    // it was flying.
    const glm::vec3 v = k.rig()->velocity(), at = k.at();
    k.f.session->shooted = false;
    k.run(0.5f);
    EXPECT_TRUE(k.rig()->isKinematic());
    EXPECT_LT(glm::distance(k.at(), at), 0.2f) << "held in the air";
    k.f.session->shooted = true;
    // One step is enough for the pause to lift. A longer run would let the flight itself change
    // the speed that is compared below.
    k.f.engine.step();
    EXPECT_FALSE(k.rig()->isKinematic());
    EXPECT_NEAR(k.rig()->velocity().x, v.x, 0.3f);
}

TEST(KeeperPlay, AHighReflexSaveLeapsTowardWhereTheBallCrossesHisPlane) {
    // He stands off-centre and the ball crosses his plane half a metre beyond him, above his
    // head, a moment after the shot.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        KeeperField k({side * 2.0f, 0, 49.2f});
        k.shoot({side * 2.5f, 1.8f, 46.5f}, {side * 2.5f, 2.5f, 49.2f}, 0.14f);
        ASSERT_TRUE(k.run(0.3f, [&] { return k.stateAs<KeeperSaveBackAI>() != nullptr; }))
            << k.trail();
        // Only the sign of the sideways start matters here: it is exactly 1 or -1, the side on
        // which the ball crosses.
        EXPECT_FLOAT_EQ(k.stateAs<KeeperSaveBackAI>()->startVel.x, side);
    }
}

TEST(KeeperPlay, UnderABallGoingOverHimHeLeapsBackOnThePosesOwnCollidersAndGetsUp) {
    Random::seed(3);
    GlobalSetting::keeperReactMultiper = 0.3f;
    KeeperField k;
    k.shoot({0, 0.3f, 45}, {0.2f, 2.5f, 50.5f}, 0.5f);
    ASSERT_TRUE(k.run(0.6f, [&] { return k.stateAs<KeeperJumpBackAI>() != nullptr; })) << k.trail();
    // Both start at ground level, so lowest can only go down from 0 and highest only up.
    float lowest = 0.0f, highest = 0.0f;
    EXPECT_TRUE(k.run(4.0f, [&] {
        lowest = std::min(lowest, k.at().y);
        highest = std::max(highest, k.at().y);
        return k.stateAs<KeeperAI>() != nullptr;
    })) << k.trail();
    EXPECT_GT(highest, 0.5f) << "he leaves the ground with his capsule off";
    EXPECT_GT(lowest, -0.5f) << "and the pose's colliders hold him up";
    EXPECT_NE(k.keeper->getComponent<CapsuleCollider>(), nullptr);
    EXPECT_TRUE(k.keeper->getComponent<CapsuleCollider>()->enabled()) << "back on";
}

// The low reflex save goes down to the side the ball passes, so a low ball 0.8 m beside him,
// to either side, meets the pose's colliders instead of his line.
TEST(KeeperPlay, ALowReflexSaveStopsABallPassingBesideHim) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        KeeperField k;
        const float x = side * 0.8f;
        // The target lies 1.5 m behind the goal line at z 50.5. At about 14.5 m/s an unhindered
        // ball would cross the line well within the second that is run, so staying short of it
        // means he stopped it.
        k.shoot({x, 0.2f, 44.0f}, {x, 0.12f, 52.0f}, 0.55f);
        k.run(0.05f);
        // The state is set by hand, so the test covers the save itself and not his choice of it.
        k.state()->setAI<KeeperSaveLowAI>();
        float furthest = 0.0f;
        // The condition never holds, so the run lasts its full second while it records the ball's
        // furthest z.
        k.run(1.0f, [&] {
            furthest = std::max(furthest, k.f.pos().z);
            return false;
        });
        EXPECT_LT(furthest, 50.5f - 0.3f) << "stopped short of the line";
    }
}

// A leap whose keeper comes to rest without lying down: upright on his feet after a high or
// a middle dive, whose end poses need him tipped past 60 or 80 degrees.
TEST(KeeperPlay, ALeapThatSettlesUprightEndsInHisMainState) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        KeeperField k;
        // A slow ball going 8 m wide takes 3 s to arrive, longer than the 2.1 s played here, so it
        // does not disturb the landing.
        k.shoot({0, 0.3f, 20}, {8, 0.3f, 49}, 3.0f);
        k.run(0.1f);
        KeeperBody::hold(k.rig(), KeeperHold::Diving);
        if (kind == 0)
            k.state()->setAI<KeeperFlyHighAI>();
        else
            k.state()->setAI<KeeperFlyMiddleAI>();
        ASSERT_TRUE(k.run(2.0f, [&] { return k.stateAs<KeeperAI>() != nullptr; })) << k.trail();
        // The full reaction delay after a spill is 1, so after an upright landing he reacts with a
        // tenth of it.
        EXPECT_FLOAT_EQ(k.stateAs<KeeperAI>()->reactMultipiler, 0.1f);
    }
}

TEST(KeeperPlay, APenaltyKeeperDivesToARandomSideAboutHalfTheTime) {
    int dives = 0, left = 0;
    // The seeds are fixed, so the counts below repeat from run to run. The wide bounds allow 11 to
    // 29 dives out of 40.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        KeeperField k({0, 0, 49.2f}, FirstStateKind::KeeperPenaltyAI);
        ASSERT_NE(k.stateAs<KeeperPenaltyAI>(), nullptr);
        k.shoot({0, 0.3f, 39.5f}, {1, 1, 50.5f}, 0.6f);
        k.run(2.0f / 60.0f);
        if (k.stateAs<KeeperFlyAI>()) {
            ++dives;
            if (k.rig()->velocity().x < 0.0f) ++left;
        } else {
            ASSERT_NE(k.stateAs<KeeperAI>(), nullptr) << k.trail();
            // When he does not dive he goes to his main state with no reaction delay at all.
            EXPECT_EQ(k.stateAs<KeeperAI>()->reactMultipiler, 0.0f);
        }
    }
    EXPECT_GT(dives, 10);
    EXPECT_LT(dives, 30);
    EXPECT_GT(left, 2);
    // At least three dives must go to each side: with 11 dives, left may be 3 to 8.
    EXPECT_LT(left, dives - 2);
}

}  // namespace
}  // namespace brv::test
