// A season of the shipped world played week by week through the real round-end worker.
#include <gtest/gtest.h>

#include <numeric>

#include "career/CareerFixture.hpp"

namespace brv::test {
namespace {

// Plays whole seasons by closing one week after another, then checks the tables that result. All
// leagues advance together on the current career, which a test has to create first. The runs also
// show that a fixed seed repeats the season and that a save brings back the same tables and
// records.
class LeagueSeasonTest : public CareerFixture {
protected:
    // Plays every week of the longest league's season.
    void playSeason() {
        // The longest league sets the number of weeks. Shorter leagues finish earlier, which is
        // why the team checks use each league's own totalRounds.
        const int weeks = LeagueConfProxy::instance().maxRounds();
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // it still run on the unfinished season.
        for (int w = 1; w <= weeks; ++w) ASSERT_TRUE(closeWeek()) << "week " << w;
    }
};

TEST_F(LeagueSeasonTest, EveryTeamPlaysEveryFixtureAndTheBooksBalance) {
    auto career = newCareer();
    playSeason();
    EXPECT_EQ(career->round, LeagueConfProxy::instance().maxRounds() + 1);
    EXPECT_EQ(career->totalWeeks, LeagueConfProxy::instance().maxRounds());
    ASSERT_EQ(career->teamsStatus.size(), LeagueConfProxy::instance().getLeagueIndexList().size());
    for (const auto& [index, teams] : career->teamsStatus) {
        const LeagueVO& league = *LeagueConfProxy::instance().getLeagueVOByIndex(index);
        EXPECT_EQ(int(teams.size()), league.teamNum) << index;
        // Summed per league, because its teams play one another: a goal for one side is a goal
        // against the other, and a win is someone's loss. A match booked on one side only would
        // upset the balance.
        int goals = 0, against = 0, wins = 0, losses = 0;
        for (const auto& t : teams) {
            EXPECT_EQ(t->playedRound, league.totalRounds) << index << " team " << t->id;
            EXPECT_EQ(int(t->simpleRoundRecords.size()), league.totalRounds);
            EXPECT_EQ(t->win + t->draw + t->lose, league.totalRounds);
            // At most, not equal: a team's goals may include some that are not credited to anyone
            // in this list.
            EXPECT_LE(std::accumulate(t->aiPlayerGoals.begin(), t->aiPlayerGoals.end(), 0),
                      t->goals);
            goals += t->goals;
            against += t->beGoals;
            wins += t->win;
            losses += t->lose;
        }
        EXPECT_EQ(goals, against) << index;
        EXPECT_EQ(wins, losses) << index;
    }
    // One record a week of the player, each a 2-1 win.
    EXPECT_EQ(int(career->records.size()),
              LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex)->totalRounds);
    for (const auto& rec : career->records) EXPECT_EQ(rec.points, 3);
}

TEST_F(LeagueSeasonTest, TheSameSeedPlaysTheSameSeason) {
    auto first = newCareer();
    playSeason();
    // Taken before the second career replaces the first as the current one.
    auto tables = teamTables(*first);

    // Both steps come before the new career is made, so that it draws from the same starting
    // point. Reseeding after it would leave its creation to whatever numbers the first season had
    // reached.
    Random::seed(kSeed);
    QuickSimulateMatchUtil::initRandom();
    newCareer();
    playSeason();
    EXPECT_TRUE(teamTables(*CookieForLeague::currentLeagueData()) == tables);
}

TEST_F(LeagueSeasonTest, ThePlayedSeasonSurvivesSaveAndLoad) {
    newCareer();
    auto career = CookieForLeague::currentLeagueData();
    for (int w = 1; w <= 5; ++w) ASSERT_TRUE(closeWeek(true, w == 5));
    // Has to come before the load, so that pending saves are finished when the data is read back.
    SaveLeagueThread::finishAll();
    auto loaded = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
    ASSERT_TRUE(loaded);
    // The career starts in round 1, so five closed weeks leave it at round 6.
    EXPECT_EQ(loaded->round, 6);
    EXPECT_TRUE(teamTables(*loaded) == teamTables(*career));
    EXPECT_TRUE(loaded->records == career->records);
}

}  // namespace
}  // namespace brv::test
