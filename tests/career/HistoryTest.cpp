// Season statistics over stored and running season records, and the record a career makes of
// its season.
#include <gtest/gtest.h>

#include <cmath>

#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "support/SmallWorld.hpp"

namespace brv {
namespace {

// Points follow from the score, 3 for a win, 1 for a draw and 0 for a loss, so a record cannot
// contradict itself.
RoundRecords match(int mine, int theirs, int goals = 0, int assists = 0) {
    RoundRecords r;
    r.myTeamGoals = mine;
    r.opponentGoals = theirs;
    r.points = mine > theirs ? 3 : mine == theirs ? 1 : 0;
    r.playerGoals = goals;
    r.assist = assists;
    return r;
}

// First place is the default, so a test that passes a full set of records gets a champion unless
// it names another place.
HistroyVO season(std::vector<RoundRecords> records, int teamOrder = 1) {
    HistroyVO h;
    h.leagueIndex = "12_1";  // 14 rounds, the top division
    h.roundRecords = std::move(records);
    h.teamOrder = teamOrder;
    return h;
}

class History : public testing::Test {
protected:
    test::SmallWorld world;
};

TEST_F(History, AnEmptySeasonHasNothingButANotANumberFreeKickRate) {
    HistoryParser p(season({}));
    EXPECT_EQ(p.playerGoals() + p.playerAssist() + p.starManNum() + p.mostGolas(), 0);
    EXPECT_EQ(p.passSucessRatio(), 0.0f);
    EXPECT_EQ(p.playerAccurate(), 0.0f);
    EXPECT_EQ(p.avergyGoals(), 0.0f);
    // The other rates answer 0 when there are no shots, this one not-a-number. NaN compares
    // unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(p.playerFreeAccuracy()));
    EXPECT_FALSE(p.biggestWin());
    EXPECT_FALSE(p.biggestLose());
    EXPECT_EQ(p.consecutiveWin(), 0);
    EXPECT_FALSE(p.isLeagueDone());
    EXPECT_FALSE(p.isChampion()) << "first place before the last round is no title";
}

TEST_F(History, RunsAndBiggestResults) {
    // W W D W L W W W, goals in all but the fifth, assists in the first two.
    std::vector<RoundRecords> r = {match(3, 0, 1, 1), match(4, 1, 3, 1), match(1, 1, 1),
                                   match(2, 0, 1),    match(0, 5),       match(2, 1, 1),
                                   match(1, 0, 1),    match(2, 0, 1)};
    r[1].isStarMan = true;
    HistoryParser p(season(r));
    // The last three matches are the longest winning run. The first four are unbeaten and the
    // player scores in each, which gives 4 for both of the next counts.
    EXPECT_EQ(p.consecutiveWin(), 3);
    EXPECT_EQ(p.consecutiveDrawOrWin(), 4);
    EXPECT_EQ(p.consecutiveGoal(), 4);
    EXPECT_EQ(p.consecutiveAssist(), 2);
    ASSERT_TRUE(p.biggestWin());
    EXPECT_EQ(p.biggestWin()->myTeamGoals, 3) << "3-0 before 4-1, same margin";
    ASSERT_TRUE(p.biggestLose());
    EXPECT_EQ(p.biggestLose()->opponentGoals, 5);
    EXPECT_EQ(p.hatTrickNum(), 1);
    EXPECT_EQ(p.mostGolas(), 3);
    EXPECT_EQ(p.starManNum(), 1);
    // 3 + 4 + 1 + 2 + 0 + 2 + 1 + 2 = 15. The player's own 9 goals over 8 matches give the average
    // below.
    EXPECT_EQ(p.myTeamGoals(), 15);
    EXPECT_FLOAT_EQ(p.avergyGoals(), 9.0f / 8.0f);
}

TEST_F(History, TitlesNeedAFullSeason) {
    // Fourteen records equal the league's rounds, so the season counts as done and titles become
    // possible.
    std::vector<RoundRecords> full(14, match(2, 0, 1));
    for (auto& m : full) m.freeKickGoal = 1;
    HistroyVO h = season(full);
    h.scorerOrder = 1;
    HistoryParser p(h);
    EXPECT_TRUE(p.isLeagueDone());
    EXPECT_TRUE(p.isChampion());
    EXPECT_TRUE(p.isTopScorer());
    EXPECT_TRUE(p.isFreeKicker());
    EXPECT_TRUE(p.isPerfectForward());
    EXPECT_FALSE(p.isBestPlayerOfYear()) << "no cups that season";

    // Winning one of two cups is not enough: cup 6 must go from order 2 to order 1 before the
    // award is given.
    h.cupRecords = {CupHistoryVO{5, 1}, CupHistoryVO{6, 2}};
    // A new parser is built after each change to h, so the checks do not rely on p seeing it.
    EXPECT_FALSE(HistoryParser(h).isBestPlayerOfYear());
    h.cupRecords[1].order = 1;
    EXPECT_TRUE(HistoryParser(h).isBestPlayerOfYear());
    h.leagueIndex = "12_2";
    EXPECT_FALSE(HistoryParser(h).isBestPlayerOfYear()) << "only in the top division";

    HistroyVO second = season(full, 2);
    EXPECT_FALSE(HistoryParser(second).isChampion());
}

TEST_F(History, TheRunningSeasonsRecord) {
    world.career->season = 3;
    world.career->records = {match(2, 1, 2, 1), match(0, 0)};
    world.career->bestTrainGoals = 9;
    // One win and one draw with 2-1 in goals agree with the two records above and give 4 points.
    // Club 2 has two wins and 6 points, which puts club 1 second.
    world.result(1, 1, 1, 2, 1);
    world.result(2, 2, 0, 3, 0);
    // Five goals beat the player's two, so he ranks second as scorer, while his one assist is
    // enough for first.
    world.team(2).aiPlayerGoals = {5, 0};
    HistroyVO h = MakeHistroyVOUtil::make(*world.career);
    EXPECT_EQ(h.roundRecords, world.career->records);
    EXPECT_EQ(h.team, 1);
    EXPECT_EQ(h.leagueIndex, "12_1");
    EXPECT_EQ(h.season, 3);
    EXPECT_EQ(h.year, 2019);
    EXPECT_EQ(h.age, 19);
    EXPECT_EQ(h.teamOrder, 2);
    EXPECT_EQ(h.scorerOrder, 2);
    EXPECT_EQ(h.assistOrder, 1);
    EXPECT_EQ(h.points, 4);
    EXPECT_EQ(h.bestTrainGoals, 9);
    EXPECT_EQ(h.trainTimes, 1);
    EXPECT_TRUE(h.cupRecords.empty()) << "in no cup";
}

}  // namespace
}  // namespace brv
