/*
 * Checks the values a career record works out from its season, round and club instead of storing
 * them, first on a new record and then on the sample career. The last two tests build an Engine
 * first and then read the league and club tables through their shared instances. The club lookup
 * also depends on which career is current, so that test installs its career before asking for a
 * club.
 */
#include <gtest/gtest.h>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "support/SampleCareer.hpp"

namespace brv {
namespace {

TEST(LeagueStatusVO, NewRecordAndDerivedValues) {
    LeagueStatusVO career;
    EXPECT_EQ(career.age(), 17);
    EXPECT_EQ(career.year(), 2017);
    // Two seasons on from the new record, age goes from 17 to 19 and year from 2017 to 2019.
    career.season = 3;
    EXPECT_EQ(career.age(), 19);
    EXPECT_EQ(career.year(), 2019);
    EXPECT_EQ(career.myTeamStatus(), nullptr);  // no records for its league
    EXPECT_EQ(career.energy, 5);
    EXPECT_EQ(career.lastWatchADWeek, -12);
    ASSERT_NE(career.skill, nullptr);
    EXPECT_EQ(career.myContract, nullptr);

    auto sample = test::sampleCareer();
    // The sum is 1+2+0+1+2+0+1+2+0+1 = 10.
    EXPECT_EQ(sample->playerGoals(), 10);  // rounds 1..10, r % 3 goals each
    EXPECT_EQ(sample->playerAssists(), 5);
    EXPECT_EQ(sample->myTeamStatus()->id, 101);
    EXPECT_EQ(sample->cupStatus[0]->playerGoals(), 2);
}

TEST(LeagueStatusVO, SeasonEndsForAllWhenTheLongestLeagueIsOver) {
    Engine engine;
    int longest = LeagueConfProxy::instance().maxRounds();
    ASSERT_GT(longest, 0);
    LeagueStatusVO career;
    // The last round itself still belongs to the season; only a round number past it ends the
    // season for all leagues.
    career.round = longest;
    EXPECT_FALSE(career.isAllSeasonEnd());
    career.round = longest + 1;
    EXPECT_TRUE(career.isAllSeasonEnd());
}

TEST(LeagueStatusVO, LoadedCareerNamesThePlayersClubItsOwnWay) {
    Engine engine;
    auto career = std::make_shared<LeagueStatusVO>();
    auto club = TeamsConfigProxy::instance().getTeamList().front();
    career->myTeam = club->id;
    career->customTeamVO->teamID = club->id;
    career->customTeamVO->name = "Own Name";
    career->customTeamVO->attackPlayers = {"X", "Y"};
    // Must come before the lookups below, which take the club's name and attackers from the
    // current career's customTeamVO.
    CookieForLeague::setCurrentLeagueData(career);
    auto first = TeamsConfigProxy::instance().getTeamVOByID(club->id);
    auto second = TeamsConfigProxy::instance().getTeamVOByID(club->id);
    EXPECT_EQ(first->name, "Own Name");
    EXPECT_EQ(first->attackPlayers, career->customTeamVO->attackPlayers);
    // The player's club comes back as a separate object on each lookup, whereas another club is
    // the very object held in the table's list.
    EXPECT_NE(first, second);
    auto other = TeamsConfigProxy::instance().getTeamList()[1];
    EXPECT_EQ(TeamsConfigProxy::instance().getTeamVOByID(other->id), other);
}

}  // namespace
}  // namespace brv
