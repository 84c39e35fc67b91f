// Quick results against pinned random tables, and their booking into the season records.
#include <gtest/gtest.h>

#include <numeric>

#include "career/CareerFixture.hpp"
#include "career/league/UpdateLeagueStatusCommand.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

class QuickResultTest : public CareerFixture {
protected:
    // Fills the whole random table with one value and rewinds the read position. Every draw then
    // returns the same value, and the position afterwards equals the number of draws. Table and
    // position are static, so they outlast a single test case.
    static void pin(float value) {
        QuickSimulateMatchUtil::randomList().assign(QuickSimulateMatchUtil::ranNum, value);
        QuickSimulateMatchUtil::index() = 0;
    }
};

struct Pinned {
    float value;
    bool canDraw;
    int goals1, goals2;
    size_t scorers1, scorers2;
    int reads;  // table values consumed
};

TEST_F(QuickResultTest, PinnedTablesGiveTheModelsResult) {
    const int team = TeamsConfigProxy::instance().getTeamList().front()->id;  // equal sides
    // The products come to 18, 12, 12 and 24 reads. The second and third rows both take 12, so
    // settling a draw with a late winner takes no further value from the table.
    const std::vector<Pinned> cases = {
        // Every chance team1's and scored, unattributed: 2-0, then the lead of two brakes.
        {0.0f, true, 2, 0, 0, 0, 6 * 3},
        // Every chance team2's and missed; without a draw team2 gets the winner, scorer 0.
        {1.0f, true, 0, 0, 0, 0, 6 * 2},
        {1.0f, false, 0, 1, 0, 1, 6 * 2},
        // 0.5 attacks for team1 and scores; 50 is an attributed first attacker.
        {0.5f, true, 2, 0, 2, 0, 2 * 4 + 4 * 4},
    };
    for (const auto& c : cases) {
        // Pinning again for each row is needed because the row before has moved the position, and
        // the check of the reads counts from 0.
        pin(c.value);
        MatchResult r = QuickSimulateMatchUtil::getResult(team, team, c.canDraw, false);
        EXPECT_EQ(r.team1Goals, c.goals1) << c.value;
        EXPECT_EQ(r.team2Goals, c.goals2) << c.value;
        EXPECT_EQ(r.team1GoalPlayers.size(), c.scorers1) << c.value;
        EXPECT_EQ(r.team2GoalPlayers.size(), c.scorers2) << c.value;
        // The read count catches an added or dropped draw even where the score stays the same.
        EXPECT_EQ(QuickSimulateMatchUtil::index(), c.reads) << c.value;
    }
}

TEST_F(QuickResultTest, ADrawBeforeTheTableIsFilledIsLoggedAndGoesOn) {
    // An empty table stands for a game that never called initRandom. The draw below has to report
    // this, fill the table itself and still return a value in range.
    QuickSimulateMatchUtil::randomList().clear();
    LogCapture log;
    const int v = QuickSimulateMatchUtil::getRandomValue(0, 100);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Random not inited"});
    EXPECT_EQ(QuickSimulateMatchUtil::randomList().size(), size_t(QuickSimulateMatchUtil::ranNum));
    // The table is full by now, so the second draw must leave the error count at one.
    QuickSimulateMatchUtil::getRandomValue(0, 100);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(QuickResultTest, TheTableIsReadCyclically) {
    QuickSimulateMatchUtil::initRandom();
    const int first = QuickSimulateMatchUtil::getRandomValue(0, 1000000);
    // The loop starts at 1 because the draw above already used one entry. Together they make
    // ranNum draws, so the next one reads the first entry again. The wide range of that draw makes
    // an equal result by chance unlikely.
    for (int i = 1; i < QuickSimulateMatchUtil::ranNum; ++i)
        QuickSimulateMatchUtil::getRandomValue(0, 1);
    EXPECT_EQ(QuickSimulateMatchUtil::getRandomValue(0, 1000000), first);
}

TEST_F(QuickResultTest, AnUnknownTeamIsAFailureNotACrash) {
    EXPECT_THROW(QuickSimulateMatchUtil::getResult(9998, 1, true, false), std::invalid_argument);
}

TEST_F(QuickResultTest, AHomeWinIsBookedForBothSides) {
    auto career = newCareer();
    // home and away refer to the career's own records, so the booking shows in them without
    // another lookup.
    auto& teams = *career->teamsStatus.find(career->myLeagueIndex);
    TeamStatusVO& home = *teams[0];
    TeamStatusVO& away = *teams[1];
    MatchResult r;
    r.team1 = home.id;
    r.team2 = away.id;
    r.team1Goals = 2;
    r.team2Goals = 1;
    r.team1GoalPlayers = {0, 5};  // 5 is past the attackers: ignored, the goal still counts
    r.team2AssitsPlayers = {1};
    // The round comes from the career and not from the result, so it has to be set before the
    // command runs.
    career->round = 7;
    UpdateLeagueStatusCommand().excute(r, *career);
    // playedRound is 1 although the career stands in round 7: it counts booked matches and does
    // not copy the calendar.
    EXPECT_EQ((std::vector<int>{home.win, home.lose, home.goals, home.beGoals, home.playedRound}),
              (std::vector<int>{1, 0, 2, 1, 1}));
    EXPECT_EQ((std::vector<int>{away.win, away.lose, away.goals, away.beGoals, away.playedRound}),
              (std::vector<int>{0, 1, 1, 2, 1}));
    EXPECT_EQ(home.aiPlayerGoals[0], 1);
    // The sum over all attackers is 1 while the club's goals are 2, which shows that the
    // out-of-range scorer was not credited to somebody else.
    EXPECT_EQ(std::accumulate(home.aiPlayerGoals.begin(), home.aiPlayerGoals.end(), 0), 1);
    EXPECT_EQ(away.aiPlayerAssits[1], 1);
    ASSERT_EQ(home.simpleRoundRecords.size(), 1u);
    EXPECT_TRUE(home.simpleRoundRecords[0].isHome);
    EXPECT_FALSE(away.simpleRoundRecords[0].isHome);
    EXPECT_EQ(away.simpleRoundRecords[0].round, 7);

    auto week = WorldSimulator::getMatchResults(7, career->myLeagueIndex);
    // Both clubs hold a record of this match, yet the week must list it once, seen from the home
    // side.
    ASSERT_EQ(week.size(), 1u);
    EXPECT_EQ(week[0].team1, home.id);
    EXPECT_EQ(week[0].team2Goals, 1);
    EXPECT_TRUE(WorldSimulator::getMatchResults(8, career->myLeagueIndex).empty());

    // team1 is still a known club, so this covers an unknown away side. Whether the home record
    // changed before the throw is not pinned here.
    r.team2 = 9998;
    EXPECT_THROW(UpdateLeagueStatusCommand().excute(r, *career), std::invalid_argument);
}

}  // namespace
}  // namespace brv::test
