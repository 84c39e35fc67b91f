// Final skills from base skills and the shoes in use, and the kick factors.
#include <gtest/gtest.h>

#include "career/player/ExpUtil.hpp"
#include "career/player/SKillDataUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "career/support/LoadedCareer.hpp"

namespace brv {
namespace {

class Skills : public test::LoadedCareer {
protected:
    // Shoes 1 carry power, 20 spin, drop and volley; 6 none of the five.
    void wear(std::initializer_list<int> shoes) {
        // A pair has to be both owned and in use, so each id goes into the bought items and into
        // the list of used ones.
        for (int id : shoes) {
            auto owned = std::make_shared<BoughtItemVO>();
            owned->itemID = id;
            career_->boughtItems.push_back(owned);
            career_->_usingItemIDs.push_back(id);
        }
    }
};

TEST_F(Skills, TwoThirdsOfTheBaseRoundedHalfToEven) {
    struct Case {
        int base, final;
    };
    // The factor is 0.67, which shows at 50: 33.5 goes to the even 34, where an exact two thirds
    // would give 33. 25 gives 16.75 and so 17, 75 gives 50.25 and so 50.
    for (Case c : {Case{0, 0}, {10, 7}, {20, 13}, {25, 17}, {50, 34}, {75, 50}, {100, 67}}) {
        PlayerSkillVO base{c.base, c.base, c.base, c.base, c.base};
        EXPECT_EQ(SKillDataUtil::getFinalSkill(base),
                  (PlayerSkillVO{c.final, c.final, c.final, c.final, c.final}))
            << c.base;
    }
}

TEST_F(Skills, ShoesAddTheirBonusOnceAndTheTotalStopsAt100) {
    wear({1, 19, 20, 6});  // two pairs with power
    PlayerSkillVO base{100, 0, 50, 10, 100};
    // Shoes add 33 to a skill they carry, after the base was scaled. Power is 67 + 33 = 100, spin
    // 0 + 33, drop 34 + 33 = 67 and volly 7 + 33 = 40. Dribble gets no bonus from these shoes and
    // stays at 67.
    PlayerSkillVO expected{100, 33, 67, 40, 67};  // power, spin, drop, volly, dribble
    EXPECT_EQ(SKillDataUtil::getFinalSkill(base), expected);
    EXPECT_EQ(base.power, 100);  // the base record is left as it is
}

TEST_F(Skills, RatiosFollowTheFinalSkills) {
    *career_->skill = PlayerSkillVO{100, 100, 100, 100, 100};
    // Each ratio is a floor plus the remaining span times the final skill over 100. Full base
    // skills without shoes end at 67, so power stops at about 0.957; the shoes worn below lift it
    // to 1.
    EXPECT_FLOAT_EQ(SKillDataUtil::powerRatio(), 0.87f + 0.13f * 0.67f);
    EXPECT_FLOAT_EQ(SKillDataUtil::spinRatio(), 0.65f + 0.35f * 0.67f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dropRatio(), 0.3f + 0.7f * 0.67f);
    EXPECT_FLOAT_EQ(SKillDataUtil::vollyRatio(), 0.67f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dribbleRatio(), 0.67f);
    wear({1});
    EXPECT_FLOAT_EQ(SKillDataUtil::powerRatio(), 1.0f);
}

TEST_F(Skills, NoCareerGivesTheLowestFactors) {
    // Skills of zero leave just the floor of each ratio. Volly and dribble have none and drop to
    // 0.
    CookieForLeague::clearCurrentLeagueData();
    EXPECT_EQ(SKillDataUtil::finalSkill(), PlayerSkillVO{});
    EXPECT_FLOAT_EQ(SKillDataUtil::powerRatio(), 0.87f);
    EXPECT_FLOAT_EQ(SKillDataUtil::spinRatio(), 0.65f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dropRatio(), 0.3f);
    EXPECT_FLOAT_EQ(SKillDataUtil::vollyRatio(), 0.0f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dribbleRatio(), 0.0f);
}

TEST_F(Skills, EachLevelAboveTheFirstGrantsAPointAndFiveSkillPointsUseOne) {
    struct Case {
        int level, skillSum, points;
    };
    // Points left are the level less one, minus a fifth of the skill sum in whole numbers: level
    // 11 with 29 gives 10 - 5 = 5, the same as with 25. At level 150, 745 uses up all 149. The
    // whole sum sits in power, since only the total matters here.
    for (Case c : {Case{1, 0, 0}, {11, 25, 5}, {11, 29, 5}, {150, 0, 149}, {150, 745, 0}}) {
        career_->exp = ExpUtil::getExp(c.level);
        *career_->skill = PlayerSkillVO{c.skillSum, 0, 0, 0, 0};
        EXPECT_EQ(StatisticsUtil::enableSkills(), c.points) << c.level << " " << c.skillSum;
    }
}

}  // namespace
}  // namespace brv
