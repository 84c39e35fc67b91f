// The season's contract targets judged on a career: the ratios compared as the whole
// percentages shown (a 60 % target met by exactly 60 %, halves to even, no attempts as 0 %), the
// league place and staying up, goals and assists at their bound, and the cup placing counted
// only for a club in a running cup with a place asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "career/contract/ContractTargets.hpp"
#include "career/contract/OfferWorld.hpp"

namespace brv {
namespace {

using T = ContractTargets;

class ContractTargetsTest : public test::OfferWorld {
protected:
    // One league match of the player with these figures.
    void played(int goals, int misses, int passes, int failedPasses, int assists = 0) {
        RoundRecords r;
        r.myTeam = career_->myTeam;
        r.playerGoals = goals;
        r.playerMiss = misses;
        r.passSucess = passes;
        r.passFail = failedPasses;
        r.assist = assists;
        career_->records.push_back(r);
    }
    void enterCup(int reached) {
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = 5;
        auto mine = std::make_shared<TeamStatusVO>();
        mine->id = career_->myTeam;
        mine->cupID = 5;
        cup->teamsStatus.push_back(mine);
        std::vector<KnokoutTeam> pair = {{career_->myTeam, 0}, {34, 0}};
        if (reached <= 8) cup->knokoutTeams8 = pair;
        if (reached <= 4) cup->knokoutTeams4 = pair;
        career_->cupStatus.push_back(cup);
    }
    ContractVO targets() const {
        ContractVO c;
        c.teamOrder = 12;  // any place of the bottom division
        return c;
    }
};

TEST(ContractPercent, RoundsHalvesToEvenAndReadsNoAttemptsAsZero) {
    EXPECT_EQ(T::percent(0.6f), 60);  // 60.000004 in single precision
    EXPECT_EQ(T::percent(0.125f), 12);
    EXPECT_EQ(T::percent(1.0f), 100);
    EXPECT_EQ(T::percent(std::nanf("")), 0);
}

TEST_F(ContractTargetsTest, RatiosCompareTheShownPercentages) {
    struct Case {
        int made, missed;
        float target;
        bool met;
    };
    const Case cases[] = {
        {3, 2, 0.6f, true},       // exactly the 60 % shown
        {59, 41, 0.6f, false},    // 59 %
        {129, 71, 0.65f, false},  // 64.5 % shows as 64
        {131, 69, 0.65f, true},   // 65.5 % shows as 66
        {0, 0, 0.0f, true},       // no attempts: 0 %
        {0, 0, 0.01f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.made) + "/" + std::to_string(c.made + c.missed));
        career_->records.clear();
        played(c.made, c.missed, c.made, c.missed);
        ContractVO contract = targets();
        contract.goalRatio = c.target;
        contract.passRatio = c.target;
        T::Judgement j = T::judge(contract, *career_);
        EXPECT_EQ(j.met[T::GOAL_RATIO], c.met);
        EXPECT_EQ(j.met[T::PASS_RATIO], c.met);
        EXPECT_EQ(j.accuracyPercent, j.passPercent);
    }
}

TEST_F(ContractTargetsTest, GoalsAndAssistsAtTheirBound) {
    played(4, 0, 0, 0, 2);
    played(2, 0, 0, 0, 1);
    ContractVO c = targets();
    c.goalNum = 6;
    c.assistNum = 3;
    T::Judgement j = T::judge(c, *career_);
    EXPECT_TRUE(j.met[T::GOAL_NUM]);
    EXPECT_TRUE(j.met[T::ASSIST_NUM]);
    EXPECT_TRUE(j.allMet());
    c.goalNum = 7;
    c.assistNum = 4;
    j = T::judge(c, *career_);
    EXPECT_FALSE(j.met[T::GOAL_NUM]);
    EXPECT_FALSE(j.met[T::ASSIST_NUM]);
    EXPECT_FALSE(j.allMet());
}

TEST_F(ContractTargetsTest, LeaguePlaceAndStayingUp) {
    standings({34, 35, 33});  // third
    ContractVO c = targets();
    c.teamOrder = 3;
    EXPECT_TRUE(T::judge(c, *career_).met[T::TEAM_ORDER]);
    c.teamOrder = 2;
    EXPECT_FALSE(T::judge(c, *career_).met[T::TEAM_ORDER]);

    // Last of the bottom division, which relegates nobody: still up.
    standings({34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 33});
    c.teamOrder = -1;
    EXPECT_TRUE(T::judge(c, *career_).met[T::TEAM_ORDER]);
    // In a relegation place of the top division.
    joinClub(20, "12_1");
    standings({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    EXPECT_FALSE(T::judge(c, *career_).met[T::TEAM_ORDER]);
}

TEST_F(ContractTargetsTest, CupPlacingCountsOnlyInARunningCupWithAPlaceAsked) {
    ContractVO c = targets();
    c.cupOrder = 4;
    T::Judgement j = T::judge(c, *career_);  // no cup this season
    EXPECT_FALSE(j.cupCounted);
    EXPECT_TRUE(j.allMet());

    enterCup(8);  // out in the quarter-finals
    j = T::judge(c, *career_);
    ASSERT_TRUE(j.cupCounted);
    EXPECT_EQ(j.cup->cupID, 5);
    EXPECT_FALSE(j.met[T::CUP_ORDER]);
    EXPECT_FALSE(j.allMet());
    c.cupOrder = 8;
    EXPECT_TRUE(T::judge(c, *career_).met[T::CUP_ORDER]);
    c.cupOrder = 0;
    j = T::judge(c, *career_);
    EXPECT_FALSE(j.cupCounted);
    EXPECT_TRUE(j.allMet());
}

}  // namespace
}  // namespace brv
