// League tables, promotion places, scorer and assister lists and the skill budget over a small
// two-league world.
#include <gtest/gtest.h>

#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "support/SmallWorld.hpp"

namespace brv {
namespace {

std::vector<int> ids(const TeamStatusList& list) {
    std::vector<int> out;
    for (const auto& t : list) out.push_back(t->id);
    return out;
}

class Standings : public testing::Test {
protected:
    test::SmallWorld world;
};

TEST_F(Standings, PointsThenGoalDifferenceThenThePlayersClub) {
    // Clubs 2 and 1 level on points and difference at 10 and at 30 points: the player's club
    // (1) goes first either way. Keys -5 and -6 at 0 points keep their order.
    for (int win : {3, 10}) {
        // Both clubs have a goal difference of 3 (8 - 5 and 7 - 4), but club 2 scored more. Club 1
        // must still lead, so neither goals scored nor the order of entry may settle the tie.
        world.result(2, win, 1, 8, 5);
        world.result(1, win, 1, 7, 4);
        world.result(3, 0, 0, 0, 5);
        world.result(4, 0, 0, 0, 6);
        auto table = ids(StatisticsUtil::getSortedTeams("12_1"));
        // Stops the test on failure, because the iterator range and the indexes 6 and 7 below need
        // all eight entries. Clubs without a result stand at difference 0, between the two leaders
        // and clubs 3 and 4.
        ASSERT_EQ(table.size(), 8u);
        EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 2), (std::vector<int>{1, 2}));
        EXPECT_EQ(table[6], 3);
        EXPECT_EQ(table[7], 4);
    }
    EXPECT_TRUE(StatisticsUtil::getSortedTeams("99_1").empty());
}

TEST_F(Standings, OrderAndPlacesOfPromotionAndRelegation) {
    // Clubs 9 and 10 lead the second league on wins. In the first league 8 (-9) and 7 (-8) drop
    // below the six clubs without a result, which makes them eighth and seventh.
    world.result(9, 5, 0, 10, 0);
    world.result(10, 4, 0, 10, 0);
    world.result(16, 0, 0, 0, 10);
    world.result(8, 0, 0, 0, 9);
    world.result(7, 0, 0, 0, 8);
    EXPECT_EQ(StatisticsUtil::getTeamOrder(10), 2);
    EXPECT_EQ(StatisticsUtil::getTeamOrder(8), 8);
    TeamStatusList top = StatisticsUtil::getSortedTeams("12_1");
    EXPECT_EQ(StatisticsUtil::getTeamOrder(9, &top), 1) << "a club not in the list counts as 1";
    // Clubs 1 to 6 are level here, so the player's club 1 is first only through the tie rule.
    EXPECT_EQ(StatisticsUtil::teamOrder(), 1);

    EXPECT_TRUE(StatisticsUtil::isInUpgrade(9));
    EXPECT_TRUE(StatisticsUtil::isInUpgrade(10));
    EXPECT_FALSE(StatisticsUtil::isInUpgrade(11));
    EXPECT_FALSE(StatisticsUtil::isInUpgrade(1)) << "the top league names itself above";
    EXPECT_TRUE(StatisticsUtil::isInDegrade(8, &top));
    EXPECT_TRUE(StatisticsUtil::isInDegrade(7));
    EXPECT_FALSE(StatisticsUtil::isInDegrade(6));
    EXPECT_FALSE(StatisticsUtil::isInDegrade(16)) << "the bottom league names itself below";
}

TEST_F(Standings, ScorersRankByGoalsWithThePlayersClubFirstOnTies) {
    // Each entry is one attacker's goals. An attacker on 0 is not listed, which leaves four rows
    // below: the player, two attackers on 7 and one on 2.
    world.team(1).aiPlayerGoals = {7, 0};
    world.team(2).aiPlayerGoals = {7, 2};
    world.team(9).aiPlayerGoals = {20, 0};  // another league
    EXPECT_EQ(StatisticsUtil::scorerOrder(), -1) << "no goals, not listed";
    EXPECT_FALSE(StatisticsUtil::isTopScorer());

    RoundRecords match;
    match.playerGoals = 7;
    // The player's goals come from the match records, not from his club's attacker figures.
    world.career->records = {match};
    auto list = StatisticsUtil::getTopScores("12_1", true);
    ASSERT_EQ(list.size(), 4u);
    // The player and club 1's attacker share key 71; club 2's attacker (70) comes after both.
    EXPECT_EQ(list[0].team, 1);
    EXPECT_EQ(list[1].team, 1);
    EXPECT_EQ(list[2].name, "A2a");
    EXPECT_EQ(list[3].goals, 2);
    // The order between the player and his equal clubmate is left open, so both first and second
    // place pass.
    EXPECT_LE(StatisticsUtil::scorerOrder(), 2);
    EXPECT_TRUE(StatisticsUtil::isTopScorer()) << "a shared first place counts";
    EXPECT_FALSE(StatisticsUtil::isTopScorerInTeam()) << "level with his club's attacker";
    world.career->records[0].playerGoals = 8;
    EXPECT_TRUE(StatisticsUtil::isTopScorerInTeam());

    auto other = StatisticsUtil::getTopScores("12_2", false);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_FALSE(other[0].isPlayer);
}

TEST_F(Standings, AssistersComeFromEveryMidfielder) {
    // Merged with the player's 3 assists this ranks as 4, 3, 2, 1: the club's second midfielder
    // leads and the player is second.
    world.team(3).aiPlayerAssits = {1, 4, 2};
    RoundRecords match;
    match.assist = 3;
    world.career->records = {match};
    auto list = StatisticsUtil::getTopAssister("12_1", true);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "M3b");
    EXPECT_TRUE(list[1].isPlayer);
    EXPECT_EQ(list[1].assits, 3);
    EXPECT_EQ(list[1].goals, 0);
    EXPECT_EQ(StatisticsUtil::assistOrder(), 2);
}

TEST_F(Standings, SkillBudgetAndTransferWindow) {
    EXPECT_EQ(StatisticsUtil::enableSkills(), 0);
    world.career->exp = ExpUtil::getExp(11);
    *world.career->skill = {5, 5, 5, 5, 5};
    // Level 11 gives 30 points in total: 25 are spent, 5 remain.
    EXPECT_EQ(StatisticsUtil::enableSkills(), 5);
    world.career->skill->power = 100;
    EXPECT_EQ(StatisticsUtil::totalSkills(), 120);
    EXPECT_FALSE(StatisticsUtil::isSKillFull());
    *world.career->skill = {100, 120, 100, 100, 100};
    // A skill above 100 still counts as full.
    EXPECT_TRUE(StatisticsUtil::isSKillFull());

    // Eight clubs meeting twice play 7 x 2 = 14 rounds.
    EXPECT_EQ(StatisticsUtil::myLeaguetotalRounds(), 14);
    EXPECT_FALSE(StatisticsUtil::isTransferOpen(8));
    EXPECT_TRUE(StatisticsUtil::isTransferOpen(9));
}

TEST_F(Standings, ByAbilityStrongestFirst) {
    auto list = ids(StatisticsUtil::getSortedTeamsByAbility("12_2"));
    EXPECT_EQ(list, (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
}

}  // namespace
}  // namespace brv
