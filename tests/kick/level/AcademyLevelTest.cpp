/*
 * Draws academy levels by number from a seeded random stream and checks the rules that tighten as
 * the number grows. The manager keeps a drawn level until reset, so the tests call reset whenever
 * they want a fresh draw. The seed is set before drawing, which makes a failure in the sweeps
 * repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LevelCheck.hpp"

namespace brv {
namespace {

TEST(AcademyLevels, ARunOfManyLevelsIsPlayableOnThePitch) {
    int openPlay = 0, lateLevels = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        AcademyLevelManager::reset();
        for (int level = 1; level <= 120; ++level) {
            const auto l = AcademyLevelManager::getLevelData(level);
            test::expectPlayable(
                *l, "seed " + std::to_string(seed) + " level " + std::to_string(level));
            // Stops at the first bad level, so that one broken rule does not flood the log across
            // 2400 draws.
            if (testing::Test::HasFailure()) return;
            EXPECT_TRUE(l->isFreeKick() || l->isNormal());
            EXPECT_TRUE(l->bullEye);
            if (level <= 3) {
                EXPECT_FALSE(l->haveKeeper);
                EXPECT_EQ(l->playerWallNum, 0);
            }
            if (level == 1) {
                EXPECT_EQ(l->camType, CamType::FORWARD);
            }
            if (level >= 16) {
                EXPECT_TRUE(l->haveKeeper);
                EXPECT_GE(l->playerWallNum, 6);
                EXPECT_LE(l->playerWallNum, 8);
            }
            // Levels 20 to 120 over 20 seeds make 2020 late levels. The open-play ones whose ball
            // comes after exactly 1 second must number more than 673 and fewer than 1346, so
            // neither kind crowds out the other.
            if (level >= 20) {
                ++lateLevels;
                openPlay += l->isNormal() && l->ballComeTime == 1.0f;
            }
        }
    }
    EXPECT_GT(openPlay, lateLevels / 3);
    EXPECT_LT(openPlay, lateLevels * 2 / 3);
}

TEST(AcademyLevels, ALevelIsKeptUntilTheRunForgetsIt) {
    const auto first = AcademyLevelManager::getLevelData(5);
    EXPECT_EQ(AcademyLevelManager::getLevelData(5), first);
    AcademyLevelManager::reset();
    const auto redrawn = AcademyLevelManager::getLevelData(5);
    EXPECT_NE(redrawn, first);
    EXPECT_EQ(redrawn->level, 5);
}

TEST(AcademyLevels, NewLevelsAlternateTheBallsSide) {
    Random::seed(77);
    for (int level = 1; level < 30; ++level) {
        const float a = AcademyLevelManager::getLevelData(level)->ballPos.x;
        AcademyLevelManager::reset();
        const float b = AcademyLevelManager::getLevelData(level)->ballPos.x;
        // Opposite sides give a negative product, such as 0.3 * -0.2, and a ball on the centre
        // line gives zero. The reset between the two draws forgets the level but must not forget
        // which side comes next.
        EXPECT_LE(a * b, 0.0f) << level;
        EXPECT_LE(std::abs(a), 0.45f);
    }
}

}  // namespace
}  // namespace brv
