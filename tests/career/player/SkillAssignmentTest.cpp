// Spending skill points: the rotating pair of offered skills, the raise by five up to 100, and
// when the level-up screen has something left to do.
#include <gtest/gtest.h>

#include "career/player/ExpUtil.hpp"
#include "career/player/SkillAssignment.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "career/support/LoadedCareer.hpp"

namespace brv {
namespace {

using Rows = SkillAssignment::Rows;
using Added = SkillAssignment::Added;

class SkillAssignmentTest : public test::LoadedCareer {
protected:
    void atLevel(int level) { career_->exp = ExpUtil::getExp(level); }
    PlayerSkillVO& skills() { return *career_->skill; }
};

TEST_F(SkillAssignmentTest, OfferedPairTurnsRoundAndSkipsFullSkills) {
    struct Case {
        PlayerSkillVO skills;
        int k;
        Rows rows;
    };
    const PlayerSkillVO none{};
    for (const Case& c : {
             Case{none, -1, {true, true, false, false, false}},  // a new career: power, spin
             Case{none, 1, {false, true, true, false, false}},
             Case{none, 3, {false, false, false, true, true}},
             Case{none, 4, {true, false, false, false, true}},  // dribble pairs with power
             Case{none, 9, {true, false, false, false, true}},
             // power full at k 0: spin, and drop fills the second row in index order
             Case{{100, 0, 0, 0, 0}, 0, {false, true, true, false, false}},
             Case{{0, 100, 100, 0, 0}, 1, {true, false, false, true, false}},
             // one skill left below the top: one row only
             Case{{100, 100, 100, 100, 40}, 0, {false, false, false, false, true}},
             Case{{100, 100, 100, 100, 100}, 2, {false, false, false, false, false}},
         }) {
        EXPECT_EQ(SkillAssignment::offeredRows(c.skills, c.k), c.rows) << c.k;
    }
}

TEST_F(SkillAssignmentTest, APointRaisesByFiveUpToTheTopAndTurnsTheOfferOn) {
    atLevel(30);  // 29 points
    struct Case {
        int before, after;
    };
    for (Case c : {Case{0, 5}, {90, 95}, {95, 100}, {96, 100}, {99, 100}}) {
        skills().spin = c.before;
        career_->lastAddSKillDex = -1;
        EXPECT_EQ(SkillAssignment::addSkill(1), Added::Raised);
        EXPECT_EQ(skills().spin, c.after) << c.before;
        // -1 counts as 0, and moves on whichever skill took the point
        EXPECT_EQ(career_->lastAddSKillDex, 1);
        EXPECT_TRUE(takeSaved());
    }
    career_->lastAddSKillDex = 4;
    EXPECT_EQ(SkillAssignment::addSkill(0), Added::Raised);
    EXPECT_EQ(career_->lastAddSKillDex, 0);  // wraps
    EXPECT_EQ(SkillAssignment::nextGain(97), 3);
    EXPECT_EQ(SkillAssignment::nextGain(100), 0);
}

TEST_F(SkillAssignmentTest, NothingChangesWithoutAPointOrForAFullOrUnknownSkill) {
    atLevel(2);
    skills().power = 5;  // the one point of level 2 is spent
    career_->lastAddSKillDex = 2;
    EXPECT_EQ(StatisticsUtil::enableSkills(), 0);
    EXPECT_EQ(SkillAssignment::addSkill(1), Added::NoPoint);
    EXPECT_TRUE(SkillAssignment::done());

    atLevel(40);  // points to spare
    skills().drop = 100;
    for (int dex : {2, -1, 5}) EXPECT_EQ(SkillAssignment::addSkill(dex), Added::Unchanged);
    EXPECT_EQ(career_->lastAddSKillDex, 2);
    EXPECT_EQ(skills(), (PlayerSkillVO{5, 0, 100, 0, 0}));
    EXPECT_FALSE(takeSaved());
}

TEST_F(SkillAssignmentTest, LevelUpShowsWhilePointsWaitOrOnceForANewLevelWhenAllAreFull) {
    atLevel(1);
    EXPECT_FALSE(SkillAssignment::shouldShowLevelUp());
    atLevel(2);
    EXPECT_TRUE(SkillAssignment::shouldShowLevelUp());
    career_->retired = true;
    EXPECT_FALSE(SkillAssignment::shouldShowLevelUp());
    career_->retired = false;

    skills() = PlayerSkillVO{100, 100, 100, 100, 100};
    atLevel(102);  // 101 points, 100 spent
    EXPECT_TRUE(SkillAssignment::shouldShowLevelUp());
    EXPECT_TRUE(SkillAssignment::done());
    SkillAssignment::markLevelShown();
    EXPECT_EQ(career_->lastLevelShowed, 102);
    EXPECT_FALSE(SkillAssignment::shouldShowLevelUp());
    atLevel(103);
    EXPECT_TRUE(SkillAssignment::shouldShowLevelUp());

    CookieForLeague::clearCurrentLeagueData();
    EXPECT_FALSE(SkillAssignment::shouldShowLevelUp());
    EXPECT_EQ(SkillAssignment::addSkill(0), Added::NoPoint);
}

}  // namespace
}  // namespace brv
