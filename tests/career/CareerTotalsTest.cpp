// A team's schedules, the player's career totals and his market value.
#include <gtest/gtest.h>

#include "career/league/LeagueEncounterUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForHistory.hpp"
#include "support/ExpectLog.hpp"
#include "support/SmallWorld.hpp"

namespace brv {
namespace {

// Builds one match in which only the player's own goals and assists are set.
RoundRecords goals(int n, int assists = 0) {
    RoundRecords r;
    r.playerGoals = n;
    r.assist = assists;
    return r;
}

// teamOrder is the final league place. Cup records and difficulty keep their defaults until a test
// sets them.
HistroyVO storedSeason(int season, int teamOrder, std::vector<RoundRecords> records) {
    HistroyVO h;
    h.season = season;
    h.leagueIndex = "12_1";
    h.teamOrder = teamOrder;
    h.roundRecords = std::move(records);
    return h;
}

class CareerTotals : public testing::Test {
protected:
    test::SmallWorld world{test::SmallWorld::twoLeagues(), std::nullopt};  // the shipped cups
};

TEST_F(CareerTotals, MarketValueRunsFromItsFloorToItsCeiling) {
    EXPECT_EQ(StatisticsUtil::getMarketValue(), 157080) << "a new career";
    // setHistory replaces the seasons of the slot: this one drives the value to the ceiling, and
    // the 1000-goal season below brings it down again.
    CookieForHistory::setHistory(0, {storedSeason(1, 3, {goals(25000)})});
    EXPECT_EQ(StatisticsUtil::getMarketValue(), 300000000);
    CookieForHistory::setHistory(0, {storedSeason(1, 3, {goals(1000)})});
    int some = StatisticsUtil::getMarketValue();
    EXPECT_GT(some, 157080);
    EXPECT_LT(some, 300000000);
}

TEST_F(CareerTotals, SeasonPointsByLeaguePlace) {
    struct Case {
        int place, points;
    };
    // With no matches stored, the place alone pays. Places 7 to 10 give 80, 11 to 15 give 50 and
    // 16 gives 30; 0 and -1 also give 80.
    for (Case c : {Case{1, 400},
                   {2, 300},
                   {6, 120},
                   {7, 80},
                   {10, 80},
                   {0, 80},
                   {-1, 80},
                   {11, 50},
                   {15, 50},
                   {16, 30}}) {
        EXPECT_EQ(StatisticsUtil::seasonValuePoints(storedSeason(1, c.place, {})), c.points)
            << "place " << c.place;
    }
    HistroyVO harder = storedSeason(1, 1, {goals(2, 1), goals(0)});
    harder.diffculty = 2;
    // 40 + 6 + 4 + 800 = 850. The difficulty of 2 doubles the place share, as first place alone
    // pays 400 in the table above.
    EXPECT_EQ(StatisticsUtil::seasonValuePoints(harder), 2 * 10 * 2 + 2 * 3 + 2 * 2 + 2 * 400);
}

TEST_F(CareerTotals, OnlyTheTopThreeCupScorersEarnABonus) {
    // Club cup 5 weighs 4; the national cups 2 (32 teams) and 1 (16 teams) pay fixed amounts.
    struct Case {
        int cup, order, goalOrder, points;
    };
    // In cup 5 the scorer ranks 1, 2 and 3 add 800, 640 and 400, while 4, 0 and -1 add nothing.
    // The final order pays separately, so order 1 with rank 2 gives 1600 + 640.
    for (Case c : {Case{5, 0, -1, 0},
                   {5, 0, 0, 0},
                   {5, 32, 3, 400},
                   {5, 32, 4, 0},
                   {5, 32, 1, 800},
                   {5, 1, 2, 1600 + 640},
                   {5, 8, -1, 720},
                   {5, 16, -1, 480},
                   {2, 16, -1, 300},
                   {1, 16, -1, 0},
                   {2, 1, 1, 3000},
                   {2, 4, 3, 1200},
                   {2, 3, -1, 1000},
                   {1, 32, 0, 0}}) {
        HistroyVO h = storedSeason(1, 20, {});
        // The values are positional, so the field order of CupHistoryVO matters: cup and final
        // order come first, the scorer rank last.
        h.cupRecords = {CupHistoryVO{c.cup, c.order, 0, 0, 1, 0, c.goalOrder}};
        // The 30 taken off is what league place 20 pays by itself, which leaves the cup's share.
        EXPECT_EQ(StatisticsUtil::seasonValuePoints(h) - 30, c.points)
            << "cup " << c.cup << " order " << c.order << " scorer rank " << c.goalOrder;
    }
}

TEST_F(CareerTotals, TotalsAddStoredSeasonsCupsAndTheRunningSeason) {
    // Fourteen matches with one goal and one assist each; the cup record below adds 3 goals, 2
    // assists and 6 matches.
    HistroyVO champion = storedSeason(1, 1, std::vector<RoundRecords>(14, goals(1, 1)));
    champion.scorerOrder = 1;
    champion.cupRecords = {CupHistoryVO{5, 1, 3, 2, 1, 6, 1}};
    HistroyVO second = storedSeason(2, 2, std::vector<RoundRecords>(14, goals(0)));
    second.diffculty = 2;
    CookieForHistory::setHistory(0, {champion, second});
    world.career->records = {goals(2, 1)};

    TotalLeagueRecordInfo info = StatisticsUtil::getTotalRecordInfo();
    // Goals come to 19, assists to 17 and matches to 35. The second season adds 14 matches but no
    // goals.
    EXPECT_EQ(info.goals, 14 + 3 + 2);
    EXPECT_EQ(info.assists, 14 + 2 + 1);
    EXPECT_EQ(info.matchs, 14 + 6 + 14 + 1);
    EXPECT_EQ(info.championLevelList, (std::vector<int>{1, 4})) << "league, then cup 5";
    EXPECT_EQ(info.topScorerLevelList, (std::vector<int>{1, 4}));
    // One entry per season, the running one last. Both stored seasons are in the same league, but
    // difficulty 2 raises the second one's level from 1 to 2.
    EXPECT_EQ(info.leagueLevels, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(info.bestLeagueLevel(), 2);
    EXPECT_EQ(info.teamOrders.size(), 3u);

    // Once the player has retired, the running season stops counting and just the two stored ones
    // remain.
    world.career->retired = true;
    EXPECT_EQ(StatisticsUtil::getTotalRecordInfo().leagueLevels.size(), 2u);
}

TEST_F(CareerTotals, LeagueScheduleShowsPlayedAndComingWeeks) {
    LeagueEncounterUtil::initEncounterConf("12_1");
    for (int week = 1; week <= 4; ++week) {
        auto match = LeagueEncounterUtil::getEncounterVO(1, week, "12_1");
        ASSERT_TRUE(match);
        SimpleRoundRecords line;
        line.round = week;
        line.myTeam = 1;
        line.isHome = match->team1 == 1;
        line.opponentTeam = line.isHome ? match->team2 : match->team1;
        // Goals equal to the week number tell the played rows apart: the row at index 2 is week 3
        // and must show 3 goals.
        line.myTeamGoals = week;
        world.team(1).simpleRoundRecords.push_back(line);
    }
    auto rows = StatisticsUtil::getLeagueTeamSchedule(1);
    // Eight clubs meet twice, so each plays 2 * 7 = 14 rounds.
    ASSERT_EQ(rows.size(), 14u);
    for (const ScheduleVO& row : rows) {
        EXPECT_EQ(row.isDone, row.round <= 4);
        EXPECT_TRUE(row.team1 == 1 || row.team2 == 1);
        EXPECT_TRUE(row.isLeague());
    }
    EXPECT_EQ(rows[2].team1 == 1 ? rows[2].team1Goals : rows[2].team2Goals, 3);

    test::LogCapture log;
    // 10012 is a national team, which gets an empty schedule and one warning here.
    EXPECT_TRUE(StatisticsUtil::getLeagueTeamSchedule(10012).empty());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], "ask for a national team's league ???");
}

TEST_F(CareerTotals, ThisSeasonsTitles) {
    EXPECT_EQ(StatisticsUtil::playerAccurate(), 0.0f);
    EXPECT_FALSE(StatisticsUtil::isFreeKicker());
    // Fourteen matches (the league's rounds), each with one free-kick goal and a miss.
    std::vector<RoundRecords> season(14, goals(1));
    for (auto& m : season) {
        m.freeKickGoal = 1;
        m.playerMiss = 1;
    }
    season[3].playerGoals = 3;
    season[5].keyGoals = 1;
    world.career->records = season;
    // Thirteen matches with one goal and one with three make 16 goals; the 14 misses bring the
    // shots to 30.
    EXPECT_FLOAT_EQ(StatisticsUtil::playerAccurate(), 16.0f / 30.0f);
    EXPECT_FALSE(StatisticsUtil::isFreeKicker()) << "14 of 30 shots is below 0.6";
    EXPECT_TRUE(StatisticsUtil::isPerfectForward());
    EXPECT_TRUE(StatisticsUtil::haveHatTrick());
    EXPECT_TRUE(StatisticsUtil::haveKeyGoal());
    // The career holds its own copy of the vector, so the misses are cleared there and not in
    // season.
    for (auto& m : world.career->records) m.playerMiss = 0;
    // Without misses the free-kick share is 14 of 16, or 0.875, which is above 0.6.
    EXPECT_TRUE(StatisticsUtil::isFreeKicker());
    world.career->records[0].playerGoals = 0;
    EXPECT_FALSE(StatisticsUtil::isPerfectForward()) << "a match without goal or assist";
    EXPECT_FALSE(StatisticsUtil::isLeagueCupChampion()) << "no cups running";
}

TEST_F(CareerTotals, TeamListsFollowTheCurrentLeagues) {
    auto list = StatisticsUtil::getTeamList("12_2");
    // Clubs 9 to 16 form the lower league, so it has eight entries and starts with 9.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.front()->id, 9);
    EXPECT_EQ(StatisticsUtil::getAllTeamList().size(), 16u);
}

}  // namespace
}  // namespace brv
