#include <gtest/gtest.h>

#include "KeeperField.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"

namespace brv::test {
namespace {

// The catch decided for a ball just in front of him with this velocity and spin.
struct Touch {
    const char* name;
    TouchPoint point;
    glm::vec3 vel;
    float spin;  // radians per second about the vertical
    bool shooted;
    bool held;
};

KeeperHoldBallAI* touch(KeeperField& k, const Touch& c) {
    k.f.session->shooted = true;
    k.run(0.05f);
    // The ball appears at his chest and the catch begins in the same frame, as a trigger
    // would start it.
    k.f.place(k.at() + glm::vec3(0, 1.0f, -0.6f));
    k.f.body->setVelocity(c.vel);
    k.f.body->setAngularVelocity({0, c.spin, 0});
    k.f.session->shooted = c.shooted;
    auto* hold = k.state()->setAI<KeeperHoldBallAI>();
    hold->holdPoint = c.point;
    k.f.engine.step();
    return hold;
}

TEST(KeeperHold, TheCatchHoldsByTheBallsSpeedWhereItMeetsHimAndOnlyInPlay) {
    // His hands hold 12.8 to 19.2 m/s at the chest outside a career, 15 % more at the top and
    // 35 % more low.
    const Touch cases[] = {
        {"slow at the chest", TouchPoint::MIDDLE, {0, 0, 10}, 0, true, true},
        {"fast at the chest", TouchPoint::MIDDLE, {0, 0, 20}, 0, true, false},
        {"low, faster than the chest can hold", TouchPoint::LOW, {0, 0, 17}, 0, true, true},
        {"at the top, a little faster", TouchPoint::TOP, {0, 0, 14.5f}, 0, true, true},
        {"falling steeply, however fast", TouchPoint::HIGH, {0, -30, 3}, 0, true, true},
        {"while the kick is paused", TouchPoint::MIDDLE, {0, 0, 3}, 0, false, false},
    };
    for (const Touch& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(2);
        KeeperField k;
        KeeperHoldBallAI* hold = touch(k, c);
        EXPECT_EQ(hold->canHold(), c.held);
        EXPECT_EQ(k.f.ball->isHolded, c.held);
        if (!c.held) {
            EXPECT_GT(k.f.body->velocity().y, 0.0f) << "it pops up";
        }
    }
}

TEST(KeeperHold, SideSpinLowersWhatHeCanHoldByAtMostAFifth) {
    float limit[3];
    const float spins[3] = {0.0f, 2.5f, 8.0f};
    for (int i = 0; i < 3; ++i) {
        KeeperField k;
        Random::seed(4);  // the same draw of his hands each time
        limit[i] = touch(k, {"", TouchPoint::MIDDLE, {0, 0, 5}, spins[i], true, true})->holdBallSpd;
    }
    EXPECT_NEAR(limit[1] / limit[0], 0.9f, 1e-4f);
    EXPECT_NEAR(limit[2] / limit[0], 0.8f, 1e-4f);
}

TEST(KeeperHold, TheKeeperLosesBallShoesSpillTheFirstFastBallOfTheMatchOnly) {
    const bool held[] = {false, true, true};
    const float speed[] = {9.0f, 9.0f, 12.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Random::seed(2);
        KeeperField k;
        if (i == 0) {  // the match and the shoes, once the clock runs
            auto career = std::make_shared<LeagueStatusVO>();
            constexpr int kLoseBallShoes = 7;
            career->addItem(kLoseBallShoes);
            career->addUsingItem(kLoseBallShoes);
            CookieForLeague::setCurrentLeagueData(career);
            MatchSession::init();
        }
        EXPECT_TRUE(ShoesBuff::keeperLoseBall());
        const Touch c{"", TouchPoint::MIDDLE, {0, 0, speed[i]}, 0, true, held[i]};
        EXPECT_EQ(touch(k, c)->canHold(), held[i]);
        EXPECT_TRUE(MatchSession::instance()->keeperLoseBuffWorked);
    }
    MatchSession::destroy();
    CookieForLeague::clearCurrentLeagueData();
}

TEST(KeeperHold, AfterASpillHeSettlesAndReturnsWithHisFullReactionDelay) {
    Random::seed(2);
    KeeperField k;
    touch(k, {"", TouchPoint::TOP, {1, 0, 25}, 0, true, false});
    EXPECT_LT(std::abs(k.f.body->velocity().x), 0.21f) << "the top touch takes the side speed";
    ASSERT_TRUE(k.run(2.0f, [&] { return k.stateAs<KeeperAI>() != nullptr; })) << k.trail();
    EXPECT_FLOAT_EQ(k.stateAs<KeeperAI>()->reactMultipiler, 1.0f);
    EXPECT_FALSE(k.f.session->isLose());
}

}  // namespace
}  // namespace brv::test
