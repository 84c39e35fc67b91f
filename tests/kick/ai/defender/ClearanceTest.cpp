// A defender clearing the ball: where it goes, which kick he plays, when he misses, and that he
// is back in play afterwards with the attempt lost.
#include <gtest/gtest.h>

#include <cmath>

#include "DefenderField.hpp"
#include "data/match/MatchSession.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/KickBallOutAI.hpp"
#include "support/KickShoes.hpp"

namespace brv::test {
namespace {

constexpr int kRescueShoes = 13;

// The unit ground direction turned `degrees` from +z toward +x.
glm::vec3 heading(float degrees) {
    const float r = glm::radians(degrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

TEST(ClearDirection, AwayFromTheGoalNearestTheBallAndClearOfTeammates) {
    const glm::vec3 at{0, 0, 40};
    struct Case {
        const char* name;
        glm::vec3 ball;
        std::vector<glm::vec3> mates;
        float expected;  // degrees from +z toward +x
    } cases[] = {
        {"ball straight back", at + heading(180) * 0.5f, {}, 180},
        {"a teammate straight back too: the tie of 144 and 216 goes to 144",
         at + glm::vec3(0, 0, -0.5f),
         {at + glm::vec3(0, 0, -20)},
         144},
        {"ball toward the goal: the widest back direction", at + heading(0) * 0.5f, {}, 108},
        {"ball off to the left", at + heading(-100) * 0.5f, {}, 252},
        {"a teammate on his own spot leaves every direction: back to the ball's side",
         at + heading(200) * 0.5f,
         {at},
         204},
        {"teammates all round the back: the direction nearest the ball",
         at + heading(160) * 0.5f,
         {at + heading(120) * 9.0f, at + heading(180) * 9.0f, at + heading(240) * 9.0f},
         156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 d = KickBallOutAI::clearDirection(at, c.ball, c.mates);
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_NEAR(d.x, heading(c.expected).x, 1e-4f);
        EXPECT_NEAR(d.z, heading(c.expected).z, 1e-4f);
    }
}

// A defender at (0, 0, 40) facing away from the goal, a ball beside him, and the user's
// teammates (by default one far off to his right, clear of every way back but the widest).
struct Clearance : DefenderField {
    KickBallOutAI* ai = nullptr;

    Clearance(TouchPoint point, glm::vec3 ballAt, glm::vec3 ballVel = glm::vec3(0.0f),
              std::vector<glm::vec3> mates = {{-15, 0, 38}}, glm::vec3 facing = {0, 0, -1})
        : DefenderField({0, 0, 40}, facing) {
        for (const glm::vec3& m : mates) {
            GameObject* mate = f.engine.createObject("mate");
            mate->transform().setPosition(m);
            f.session->teamMates.push_back(mate);
        }
        f.place(ballAt);
        f.body->setVelocity(ballVel);
        ai = give<KickBallOutAI>([point](KickBallOutAI& k) { k.touchPoint = point; });
    }
    // Runs until the ball has been kicked (or the seconds pass); its velocity then.
    glm::vec3 kicked(float seconds = 0.2f) {
        run(seconds, [&] { return glm::length(f.body->velocity()) > 5.0f; });
        return f.body->velocity();
    }
};

// An overhead kick: the ball at the back of his head, teammates on both sides leaving only
// the ways near straight back, over his head.
struct Overhead : Clearance {
    explicit Overhead(glm::vec3 ballVel)
        : Clearance(TouchPoint::TOP, {0, 2.0f, 40.7f}, ballVel,
                    {glm::vec3(0, 0, 40) + heading(125) * 9.0f,
                     glm::vec3(0, 0, 40) + heading(235) * 9.0f}) {}
};

TEST(Clearance, EachTouchHasItsKickAndSendsTheBallAwayAndTheAttemptIsLost) {
    struct Case {
        TouchPoint point;
        glm::vec3 ball;
        const char* kick;
        float minSpeed, maxSpeed;  // m/s along the ground
    } cases[] = {
        {TouchPoint::LOW, {0.2f, 0.11f, 39.6f}, "kickout", 8, 15},
        {TouchPoint::MIDDLE, {0.2f, 0.8f, 39.6f}, "shoot_middle", 8, 15},
        {TouchPoint::HIGH, {0.2f, 1.5f, 39.6f}, "shoot_tall", 8, 15},
        {TouchPoint::TOP, {0.2f, 2.0f, 39.6f}, "shoot_top", 6.8f, 12.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kick);
        for (int seed = 1; seed <= 3; ++seed) {
            Random::seed(seed);
            Clearance d(c.point, c.ball);
            EXPECT_EQ(d.ai->_aniName, c.kick);
            EXPECT_EQ(d.ani()->currentAniName(), c.kick);
            const glm::vec3 v = d.kicked();
            const float flat = glm::length(glm::vec3(v.x, 0, v.z));
            EXPECT_GE(flat, c.minSpeed - 0.01f);
            EXPECT_LE(flat, c.maxSpeed + 0.01f);
            EXPECT_LT(v.z, -0.9f * flat) << "straight back, away from the goal";
            EXPECT_GT(v.y, 0.8f * flat) << "lifted";
            EXPECT_TRUE(d.f.session->isLose());
            EXPECT_EQ(d.f.ballObject->layer(),
                      d.f.engine.physics().layerNamed("onlyCollideGround"));
            ASSERT_TRUE(d.run(3.0f, [&] { return d.saw("EnemeyPlayerHappyAI"); })) << d.trail();
            EXPECT_EQ(d.trail(), "KickBallOutAI EnemeyPlayerAI EnemeyPlayerHappyAI ");
            EXPECT_FALSE(d.body()->disableAni && d.seen.back() == "EnemeyPlayerAI");
            EXPECT_GT(d.lowest, DefenderField::kSunk);
        }
    }
}

TEST(Clearance, TheBallGoesWideOfATeammateBehindHim) {
    Random::seed(5);
    const glm::vec3 mateAt{0, 0, 30};  // straight back, 10 m
    Clearance d(TouchPoint::LOW, {0, 0.11f, 39.6f}, {}, {mateAt});
    const glm::vec3 v = d.kicked();
    const glm::vec3 way{v.x, 0, v.z};
    EXPECT_GE(DefenderBody::angle(way, mateAt - d.at()), 35.0f);
    EXPECT_GT(v.x, 0.0f) << "the tie goes to the side of +x";
}

TEST(Clearance, ABallAtHisHeelsIsKickedWithATurnAndHeGetsUpAfterwards) {
    Random::seed(2);
    // Facing the goal with the ball behind him and a teammate straight back: the way out is
    // 144 degrees from his facing.
    DefenderField d({0, 0, 40}, {0, 0, 1});
    GameObject* mate = d.f.engine.createObject("mate");
    mate->transform().setPosition({0, 0, 20});
    d.f.session->teamMates.push_back(mate);
    d.f.place({0, 0.11f, 39.6f});
    auto* ai = d.give<KickBallOutAI>([](KickBallOutAI& k) { k.touchPoint = TouchPoint::LOW; });
    EXPECT_EQ(ai->_aniName, "turnBackKick");
    ASSERT_TRUE(d.run(3.0f, [&] { return d.saw("EnemeyPlayerHappyAI"); })) << d.trail();
    EXPECT_TRUE(d.saw("EnemeyPlayerAI")) << d.trail();
    EXPECT_TRUE(d.f.session->isLose());
    EXPECT_LT(d.defender->transform().forward().z, -0.5f) << "turned round to the kick";
    EXPECT_GT(d.lowest, DefenderField::kSunk);
}

TEST(Clearance, TheOverheadKickMissesHalfTheFastBallsButNeverTwiceAnAttempt) {
    int misses = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        Random::seed(seed);
        Overhead d({0, 0, -3.0f});
        ASSERT_EQ(d.ai->_aniName, "shoot_daogua");
        d.run(0.1f);
        const bool missed = !d.f.session->isLose();
        EXPECT_EQ(missed, d.f.session->defenderRescueMiss);
        if (!missed) continue;
        ++misses;
        // The second try in the same attempt meets the ball.
        d.f.place({0, 2.0f, 40.7f});
        d.f.body->setVelocity({0, 0, -3.0f});
        d.give<KickBallOutAI>([](KickBallOutAI& k) { k.touchPoint = TouchPoint::TOP; });
        d.run(0.1f);
        EXPECT_TRUE(d.f.session->isLose());
    }
    EXPECT_GT(misses, 3);
    EXPECT_LT(misses, 13);
}

TEST(Clearance, AnOverheadKickAtASlowBallClearsAndHeLandsTurnedRound) {
    Random::seed(3);
    Overhead d({0, 0, 0});
    ASSERT_EQ(d.ai->_aniName, "shoot_daogua");
    float top = 0.0f;
    ASSERT_TRUE(d.run(4.0f, [&] {
        top = std::max(top, d.at().y);
        return d.saw("EnemeyPlayerAI");
    })) << d.trail();
    EXPECT_TRUE(d.f.session->isLose());
    EXPECT_GT(top, 0.3f) << "the overhead kick leaves the ground";
    EXPECT_GT(d.defender->transform().forward().z, 0.5f) << "turned to face the goal side";
    EXPECT_TRUE(d.body()->ground);
    EXPECT_GT(d.lowest, DefenderField::kSunk);
}

TEST(Clearance, AHeaderOutOfReachMissesOnceAndLeavesTheBallAlone) {
    Random::seed(4);
    Clearance d(TouchPoint::TOP, {0.9f, 2.0f, 39.6f});
    EXPECT_TRUE(d.ai->_isMiss);
    d.run(0.5f);
    EXPECT_FALSE(d.f.session->isLose());
    EXPECT_TRUE(d.f.session->defenderRescueMiss);
    EXPECT_LT(glm::length(glm::vec3(d.f.body->velocity().x, 0, d.f.body->velocity().z)), 0.5f)
        << "untouched";
    // A miss has happened: the next one out of reach still reaches it.
    d.f.place({0.9f, 2.0f, 39.6f});
    d.give<KickBallOutAI>([](KickBallOutAI& k) { k.touchPoint = TouchPoint::TOP; });
    d.kicked();
    EXPECT_TRUE(d.f.session->isLose());
}

TEST(Clearance, AHeldBallOrAWonAttemptIsNotMarkedLost) {
    struct Case {
        const char* name;
        std::function<void(Clearance&)> set;
        bool moves;
    } cases[] = {
        {"held", [](Clearance& c) { c.f.body->setIsKinematic(true); }, false},
        {"won", [](Clearance& c) { c.f.session->setIsWin(true); }, true},
        {"a teammate dribbles", [](Clearance& c) { c.f.session->isDribble = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(1);
        Clearance k(TouchPoint::LOW, {0.2f, 0.11f, 39.6f});
        c.set(k);
        k.run(0.2f);
        EXPECT_EQ(glm::length(k.f.body->velocity()) > 5.0f, c.moves);
        EXPECT_FALSE(k.f.session->isLose());
    }
}

TEST(Clearance, TheRescueShoesMakeTheFirstFastCrossingBallOfTheMatchAMiss) {
    {
        Engine clock;  // the pair is stamped with the time it was bought
        wearShoes(kRescueShoes);
    }
    MatchSession::init();
    struct Case {
        const char* name;
        glm::vec3 ballVel;
        bool miss;
    } cases[] = {
        {"too slow", {0, 0, 3.9f}, false},
        {"head-on and fast", {0, 0, 4.5f}, true},
        {"fast, but the buff has worked this match", {0, 0, 4.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(7);
        Clearance d(TouchPoint::LOW, {0.2f, 0.11f, 39.6f}, c.ballVel);
        EXPECT_EQ(d.ai->_isMiss, c.miss);
        d.run(0.2f);
        EXPECT_EQ(d.f.session->isLose(), !c.miss);
    }
    EXPECT_TRUE(MatchSession::instance()->defenderLoseBuffWorked);
    MatchSession::destroy();
    CookieForLeague::clearCurrentLeagueData();
}

// Seeded clearances of every kind, with the ball anywhere about him and moving, his back to it
// or not, teammates about: he is back in play within a few seconds, on his feet, never below
// the ground nor lost to a bad number, and the ball is never sent toward the goal.
TEST(Clearance, SeededClearancesAlwaysEndBackInPlay) {
    SeededDraw draw(21);
    const TouchPoint points[] = {TouchPoint::LOW, TouchPoint::MIDDLE, TouchPoint::HIGH,
                                 TouchPoint::TOP};
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        Random::seed(200 + i);
        const TouchPoint point = points[i % 4];
        const float heights[] = {0.11f, 0.8f, 1.5f, 2.0f};
        const float turn = draw(0, 6.2832f);
        const glm::vec3 facing{std::sin(turn), 0, std::cos(turn)};
        std::vector<glm::vec3> mates;
        for (int m = 0, n = static_cast<int>(draw(0, 3.99f)); m < n; ++m)
            mates.push_back({draw(-20, 20), 0, draw(20, 48)});
        const float a = draw(0, 6.2832f), r = draw(0.2f, 0.69f);
        const glm::vec3 ball{r * std::sin(a), heights[i % 4], 40 + r * std::cos(a)};
        const glm::vec3 vel{draw(-4, 4), 0, draw(-4, 4)};
        Clearance d(point, ball, vel, mates, facing);
        const float dir = d.ai->kickDir.z;
        EXPECT_LT(dir, 0.0f) << "away from the goal";
        ASSERT_TRUE(d.run(4.0f, [&] { return d.saw("EnemeyPlayer"); })) << d.trail();
        d.run(1.5f);
        EXPECT_GT(d.lowest, DefenderField::kSunk) << d.trail();
        EXPECT_FALSE(d.rig()->isKinematic());
        if (d.f.session->isLose()) {
            EXPECT_EQ(d.seen.back(), "EnemeyPlayerHappyAI") << d.trail();
        }
    }
}

}  // namespace
}  // namespace brv::test
