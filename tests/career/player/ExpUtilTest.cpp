// The exp curve from level 1 to the top, the cap, and the national-team level.
#include <gtest/gtest.h>

#include "career/player/ExpUtil.hpp"
#include "career/player/WCNeedLevel.hpp"
#include "career/support/LoadedCareer.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

TEST(ExpCurve, ThresholdsFromTheFirstToTheTopLevel) {
    struct Case {
        int level, exp;
    };
    // The step from level 1 to 2 is 100 and the next is 112; after that each step is 24 longer
    // than the one before. 212 + 136 gives 348, and 348 + 160 gives 508. Levels outside the range
    // take the value of the nearest end, so 0 reads as 1 and 151 as 150.
    for (Case c : {Case{0, 0},
                   {1, 0},
                   {2, 100},
                   {3, 212},
                   {4, 348},
                   {5, 508},
                   {6, 692},
                   {7, 900},
                   {8, 1132},
                   {10, 1668},
                   {11, 1972},
                   {20, 5788},
                   {50, 32548},
                   {100, 125148},
                   {149, 274108},
                   {150, 277748},
                   {151, 277748}}) {
        EXPECT_EQ(ExpUtil::getExp(c.level), c.exp) << "level " << c.level;
    }
}

TEST(ExpCurve, LevelIsTheHighestThresholdReached) {
    struct Case {
        int exp, level;
    };
    // A negative exp lies below even the first threshold and gives level 0, the same value as
    // having no career.
    for (Case c : {Case{-1, 0},
                   {0, 1},
                   {99, 1},
                   {100, 2},
                   {211, 2},
                   {212, 3},
                   {277747, 149},
                   {277748, 150},
                   {999999, 150}}) {
        EXPECT_EQ(ExpUtil::getLevel(c.exp), c.level) << "exp " << c.exp;
    }
    // Every level's own threshold gives that level, one exp less the level below.
    for (int level = 2; level <= ExpUtil::kMaxLevel; ++level) {
        ASSERT_EQ(ExpUtil::getLevel(ExpUtil::getExp(level)), level);
        ASSERT_EQ(ExpUtil::getLevel(ExpUtil::getExp(level) - 1), level - 1);
    }
}

using ExpOfCareer = test::LoadedCareer;

TEST_F(ExpOfCareer, ProgressAndExpLeft) {
    // Level 2 starts at 100, so 50 is halfway there with 50 left.
    career_->exp = 50;
    EXPECT_EQ(ExpUtil::currentLevel(), 1);
    EXPECT_FLOAT_EQ(ExpUtil::getProgressToNextLevel(), 0.5f);
    EXPECT_EQ(ExpUtil::getLeftExpToNextLevel(), 50);
    // The top level has no next threshold; progress must read as full and the rest as 0.
    career_->exp = 277748;
    EXPECT_EQ(ExpUtil::currentLevel(), 150);
    EXPECT_FLOAT_EQ(ExpUtil::getProgressToNextLevel(), 1.0f);
    EXPECT_EQ(ExpUtil::getLeftExpToNextLevel(), 0);
}

TEST_F(ExpOfCareer, AddingIsCappedAndStopsAtTheTopLevel) {
    career_->exp = 100;
    // The second argument asks for a save. With false the exp changes only in memory.
    ExpUtil::addExp(40, false);
    EXPECT_EQ(career_->exp, 140);
    EXPECT_FALSE(takeSaved());

    career_->exp = 277500;
    // 277500 + 500 would be 278000, so the sum is cut to the top threshold of 277748.
    ExpUtil::addExp(500, true);
    EXPECT_EQ(career_->exp, ExpUtil::kMaxExp);
    EXPECT_TRUE(takeSaved());

    ExpUtil::addExp(10, true);  // at the top: dropped, and nothing to save
    EXPECT_EQ(career_->exp, ExpUtil::kMaxExp);
    EXPECT_FALSE(takeSaved());
}

TEST_F(ExpOfCareer, NoCareerNoLevel) {
    // Without a career the level is 0 and added exp is dropped, even when a save was asked for.
    CookieForLeague::clearCurrentLeagueData();
    EXPECT_EQ(ExpUtil::currentLevel(), 0);
    ExpUtil::addExp(100, true);
    EXPECT_FALSE(takeSaved());
}

TEST(NationalTeamLevel, FollowsTheSeasonLengthOfTheFirstLeague) {
    // 28 exp a round: 38 rounds are 1064 exp, level 7.
    EXPECT_EQ(WCNeedLevel::getLevel("10000_1"), 7);
    EXPECT_EQ(ExpUtil::getLevel(10 * 28), 3);
    EXPECT_EQ(ExpUtil::getLevel(30 * 28), 6);
    EXPECT_EQ(ExpUtil::getLevel(46 * 28), 8);
    test::LogCapture log;
    // An unknown league falls back to level 1 and leaves an error that names the index.
    EXPECT_EQ(WCNeedLevel::getLevel("nowhere_1"), 1);
    EXPECT_TRUE(log.hasError("nowhere_1"));
}

}  // namespace
}  // namespace brv
