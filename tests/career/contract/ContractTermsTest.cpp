// Contract terms by club strength and division, the league and cup targets, and which clubs
// may make an offer.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/contract/ContractGenerator.hpp"
#include "career/contract/ContractUtil.hpp"
#include "career/contract/OfferWorld.hpp"
#include "career/player/ExpUtil.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

using ContractTerms = test::OfferWorld;

TEST_F(ContractTerms, MoneyAndTargetsByStrengthAndDivision) {
    struct Case {
        int team;
        const char* league;
        int fee, salary, goalAward, assistAward, finalAward, goals, assists;
        float goalRatio, passRatio;
    };
    const Case cases[] = {
        // The strongest and the weakest club of the top division at home in it.
        {1, "12_1", 2000, 45, 30, 15, 2240, 63, 11, 0.65f, 0.7f},
        {20, "12_1", 1200, 35, 20, 10, 1520, 38, 6, 0.45f, 0.4f},
        // Promoted above its division: t = 0.7 of the top division's range.
        {21, "12_1", 1440, 38, 24, 12, 1736, 45, 7, 0.51f, 0.49f},
        // Relegated below its division: the richest offer of the division it drops to.
        {1, "12_2", 1200, 35, 20, 10, 1440, 36, 7, 0.65f, 0.7f},
        // The middle and the bottom division at their richest.
        {21, "12_2", 1200, 35, 20, 10, 1440, 36, 7, 0.65f, 0.7f},
        {33, "12_3", 600, 25, 12, 6, 800, 36, 7, 0.65f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " in " + c.league);
        auto vo = ContractGenerator().generate(c.team, c.league);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->transterFee, c.fee);
        EXPECT_EQ(vo->salary, c.salary);
        EXPECT_EQ(vo->goalAward, c.goalAward);
        EXPECT_EQ(vo->assitAward, c.assistAward);
        EXPECT_EQ(vo->finalAward, c.finalAward);
        EXPECT_EQ(vo->goalNum, c.goals);
        EXPECT_EQ(vo->assistNum, c.assists);
        EXPECT_FLOAT_EQ(vo->goalRatio, c.goalRatio);
        EXPECT_FLOAT_EQ(vo->passRatio, c.passRatio);
        EXPECT_EQ(vo->id, 0);
        EXPECT_EQ(vo->dribbleRatio, 0.0f);
    }
}

TEST_F(ContractTerms, LeagueAndCupTargets) {
    struct Case {
        int team;
        const char* league;
        int teamOrder, cupOrder;
    };
    const Case cases[] = {
        {1, "12_1", 1, 1},    // ability 90, cup place 1
        {2, "12_1", 1, 4},    // ability 89.9
        {3, "12_1", 1, 4},    // ability 89.8
        {4, "12_1", 3, 8},    // fourth: target 3, ability 86
        {5, "12_1", 3, 0},    // fifth: no cup place
        {7, "12_1", 7, 0},    // seventh stays 7 in a league of 20
        {16, "12_1", -1, 0},  // 16 > 20 - 5: stay up
        {27, "12_2", 7, 0},   // seventh of twelve: 7 is not above 12 - 5
        {28, "12_2", -1, 0},  // eighth of twelve
        {21, "12_1", -1, 0},  // promoted: stay up, never a cup target
        {1, "12_2", 3, 0},    // relegated: top three, never a cup target
    };
    for (const Case& c : cases) {
        auto vo = ContractGenerator().generate(c.team, c.league);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->teamOrder, c.teamOrder) << c.team << " in " << c.league;
        EXPECT_EQ(vo->cupOrder, c.cupOrder) << c.team << " in " << c.league;
    }
}

TEST_F(ContractTerms, CupPlaceFollowsTheFinalTableOnceTheSeasonIsOver) {
    career_->round = 39;
    career_->cupStatus.push_back(std::make_shared<CupStatusVO>());
    career_->cupStatus.back()->cupID = 5;
    standings({10, 11, 12, 13, 1});
    ContractGenerator generator;
    ASSERT_NE(generator.generate(1, "12_1"), nullptr);
    EXPECT_FALSE(generator.isTeamWillJoinCupInNextSeason(1));  // fifth in the table
    EXPECT_TRUE(generator.isTeamWillJoinCupInNextSeason(10));
    EXPECT_EQ(generator.generate(1, "12_1")->cupOrder, 0);

    career_->cupStatus.clear();  // no club cup next year
    EXPECT_FALSE(generator.isTeamWillJoinCupInNextSeason(10));
}

TEST_F(ContractTerms, UnknownClubOrLeagueGivesNoContract) {
    test::LogCapture log;
    EXPECT_EQ(ContractGenerator().generate(999, "12_1"), nullptr);
    EXPECT_EQ(ContractGenerator().generate(1, "99_1"), nullptr);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(DivisionLevel, IsTheNumberAfterTheNation) {
    EXPECT_EQ(ContractGenerator::divisionLevel("10003_2"), 2);
    EXPECT_EQ(ContractGenerator::divisionLevel("12_1"), 1);
    EXPECT_EQ(ContractGenerator::divisionLevel("12"), 0);
}

std::vector<int> ids(const TeamsConfigProxy::TeamList& teams) {
    std::vector<int> out;
    for (const auto& t : teams) out.push_back(t->id);
    return out;
}

using OfferingClubs = test::OfferWorld;

TEST_F(OfferingClubs, AlternateTheOwnAndTheNextHarderDifficulty) {
    career_->exp = ExpUtil::getExp(10);  // reaches clubs 21..25 of the middle division
    EXPECT_EQ(ids(ContractUtil::getEnableTeams()), (std::vector<int>{22, 24, 35, 37, 39, 41, 43}));
    EXPECT_EQ(ContractUtil::dic[22], "12_2");
    EXPECT_EQ(ContractUtil::dic.count(1), 0u);  // the top division is two steps away
}

TEST_F(OfferingClubs, AtTheTopDifficultyTheAlternationRejectsNobody) {
    joinClub(1, "12_1");
    career_->exp = ExpUtil::getExp(25);  // clubs 2..5
    EXPECT_EQ(ids(ContractUtil::getEnableTeams()), (std::vector<int>{2, 3, 4, 5}));
    auto offer = std::make_shared<PendingContractVO>();
    offer->team = 3;
    career_->pendingContracts.push_back(offer);
    EXPECT_EQ(ids(ContractUtil::getEnableTeams()), (std::vector<int>{2, 4, 5}));
}

TEST_F(OfferingClubs, NoneWhenNoRequiredLevelIsReached) {
    joinClub(1, "12_1");
    EXPECT_TRUE(ContractUtil::getEnableTeams().empty());
    EXPECT_FALSE(ContractUtil::isTeamEnable(1));  // never the player's own club
}

TEST_F(OfferingClubs, EnabledLeagues) {
    joinClub(21, "12_2");
    EXPECT_TRUE(ContractUtil::isEnableLeague("12_1", false));
    EXPECT_TRUE(ContractUtil::isEnableLeague("12_2", false));
    EXPECT_FALSE(ContractUtil::isEnableLeague("12_3", false));
    EXPECT_TRUE(ContractUtil::isEnableLeague("12_3", true));
}

}  // namespace
}  // namespace brv
