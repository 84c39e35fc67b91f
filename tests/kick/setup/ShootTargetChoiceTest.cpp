/*
 * Checks which teammate is made the shot's target, given the ball's depth ratio, the kick type and
 * the teammates' positions, where entry 0 is the user's player. Each case builds a level with
 * shot() and passes it with a position list to choose(), whose result is empty when the list is.
 * Part of the choice is a random draw, so the tests that sweep it reseed before each call.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.hpp"
#include "kick/setup/ShootTargetChoice.hpp"

namespace brv {
namespace {

LevelData shot(float ballZ, KickType kind = KickType::NORMAL) {
    LevelData l;
    l.kickType = kind;
    l.ballPos = glm::vec3(0.0f, 0.0f, ballZ);
    return l;
}

TEST(ShootTargetChoice, TheUsersPlayerAloneIsTheTargetAndHasTouchedTheBall) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        auto c = ShootTargetChoice::choose(shot(0.7f), {{0.0f, 0.0f, 20.0f}});
        ASSERT_TRUE(c);
        EXPECT_EQ(c->index, 0);
        EXPECT_TRUE(c->hitBallAtOnce);
        EXPECT_FALSE(c->showMarker);
    }
    EXPECT_FALSE(ShootTargetChoice::choose(shot(0.7f), {}));
}

TEST(ShootTargetChoice, AFarBallGoesToTheTeammateNearerTheGoal) {
    LevelData far = shot(0.6f);
    far.friends = {{0.3f, 0.0f, 0.3f}};
    auto c = ShootTargetChoice::choose(far, {{0.0f, 0.0f, 10.0f}, {5.0f, 0.0f, 30.0f}});
    EXPECT_EQ(c->index, 1);
    EXPECT_FALSE(c->hitBallAtOnce);
    EXPECT_TRUE(c->showMarker);
    // Nearer the ball, or with the teammate farther out, two teammates draw entry 0.
    for (const auto& [ball, mateZ] : {std::pair{0.5f, 30.0f}, {0.6f, 5.0f}}) {
        // The pairs miss the far-ball case in turn: ball 0.5 with the mate at 30, then ball 0.6
        // with the mate at 5, behind entry 0 at 10.
        auto d = ShootTargetChoice::choose(shot(ball), {{0.0f, 0.0f, 10.0f}, {5.0f, 0.0f, mateZ}});
        EXPECT_EQ(d->index, 0);
        EXPECT_TRUE(d->hitBallAtOnce);
    }
    auto kick = ShootTargetChoice::choose(shot(0.6f, KickType::FREEKICK),
                                          {{0.0f, 0.0f, 10.0f}, {5.0f, 0.0f, 30.0f}});
    EXPECT_EQ(kick->index, 0);
}

TEST(ShootTargetChoice, TheDrawNeverPicksTheLastTeammate) {
    std::set<int> picked;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::seed(seed);
        picked.insert(
            ShootTargetChoice::choose(shot(0.3f), {{0, 0, 10}, {0, 0, 12}, {0, 0, 14}})->index);
    }
    // Set equality works both ways: index 2 must never appear, and sixty seeds must produce both 0
    // and 1.
    EXPECT_EQ(picked, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace brv
