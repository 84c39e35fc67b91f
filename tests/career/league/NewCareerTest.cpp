// A new career: refused inputs leave the slot alone, a valid one builds the world's tables.
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

class NewCareerTest : public CareerFixture {};

// One row is one bad input with the one warning it must log. The other arguments in the row are
// good, so that warning can only come from the field under test.
struct Refused {
    int slot;
    int team;  // 0 = a valid club
    std::string name;
    std::string warning;
};

TEST_F(NewCareerTest, BadInputIsRefusedBeforeTheSlotIsTouched) {
    const TeamVO& club = clubOfLeagueSize(20);
    const int national = TeamsConfigProxy::instance().nationalTeamList().front()->id;
    const std::vector<Refused> cases = {
        {0, -1, "Ana", "inaviable team id 0"},
        {0, 4321, "Ana", "inaviable team id 4321"},                             // not in the table
        {0, national, "Ana", "inaviable team id " + std::to_string(national)},  // no league
        {0, club.id, "", "inaviable playerName "},
        {3, club.id, "Ana", "inaviable saveSlotID 3"},
        {-1, club.id, "Ana", "inaviable saveSlotID -1"},
    };
    // The rows share one fixture, so a row that wrongly created a career would also make the
    // checks of the rows after it fail.
    for (const auto& c : cases) {
        LogCapture log;
        // A negative team in the row is passed on as id 0, which gives the first row its warning
        // for id 0. Other values go through as they stand.
        EXPECT_FALSE(
            WorldSimulator::initLeague(c.slot, c.team < 0 ? 0 : c.team, club.nationID, c.name));
        // The whole list is compared, so a refusal that logs a second warning, or goes on to the
        // next check, fails too.
        EXPECT_EQ(log.warnings, std::vector<std::string>{c.warning});
        EXPECT_FALSE(CookieForLeague::currentLeagueData());
        EXPECT_FALSE(std::filesystem::exists(dir_ / "leaguedata"));
    }
}

TEST_F(NewCareerTest, ANewCareerListsEveryClubInItsLeagueInTableOrder) {
    auto career = newCareer();
    const TeamVO& club = clubOfLeagueSize(20);
    EXPECT_EQ(career->myTeam, club.id);
    EXPECT_EQ(career->myLeagueIndex, club.initLeagueIndex);
    EXPECT_EQ(career->date, "7/4/2026");
    EXPECT_EQ(career->round, 1);
    EXPECT_EQ(career->energy, 6);
    EXPECT_EQ(career->startYear, 2017);
    EXPECT_TRUE(std::filesystem::exists(slotFile()));
    EXPECT_EQ(CookieForLeague::current_league_name(), "NEW_LEAGUE_DATA1");

    // Keys in the order of each league's first club; clubs in table order; fresh counters.
    std::vector<std::string> keys;
    // A std::map sorts by league index and so loses the table's order; keys holds that order
    // beside it. Clubs of leagues B, A, B would give keys B, A.
    std::map<std::string, std::vector<int>> ids;
    for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
        if (team->initLeagueIndex.empty()) continue;
        // This test has to come before the next line, because operator[] there creates the entry
        // and the league would no longer look new.
        if (!ids.contains(team->initLeagueIndex)) keys.push_back(team->initLeagueIndex);
        ids[team->initLeagueIndex].push_back(team->id);
    }
    std::vector<std::string> got;
    for (const auto& [index, teams] : career->teamsStatus) {
        got.push_back(index);
        std::vector<int> listed;
        for (const auto& t : teams) {
            listed.push_back(t->id);
            auto vo = TeamsConfigProxy::instance().getTeamVOByID(t->id);
            // The counters are sized from the team table, one zero for each attacker and, for
            // assists, one for each midfielder. Scorer numbers index into them later, so a wrong
            // size would lose goals.
            EXPECT_EQ(t->aiPlayerGoals, std::vector<int>(vo->attackPlayers.size(), 0));
            EXPECT_EQ(t->aiPlayerAssits, std::vector<int>(vo->middlePlayers.size(), 0));
            EXPECT_EQ(WorldSimulator::getTeamLeagueIndex(t->id), index);
        }
        EXPECT_EQ(listed, ids[index]);
    }
    // Comparing vectors pins the order of the leagues as well as their number, so teamsStatus must
    // keep insertion order and not sort its keys.
    EXPECT_EQ(got, keys);
    EXPECT_EQ(WorldSimulator::getTeamLeagueIndex(
                  TeamsConfigProxy::instance().nationalTeamList().front()->id),
              "");
}

TEST_F(NewCareerTest, TheSeasonEndsAfterTheLeaguesLastWeek) {
    auto career = newCareer();
    // Rounds count from 1 and the last week still has to be played: the season is over only when
    // the round has moved past totalRounds.
    const int last =
        LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex)->totalRounds;
    EXPECT_FALSE(WorldSimulator::isSeasonEnd(last, career->myLeagueIndex));
    EXPECT_TRUE(WorldSimulator::isSeasonEnd(last + 1, career->myLeagueIndex));
    // isMySeasonEnd takes no arguments and reads the current career, so a change to the live
    // object is enough and nothing has to be saved first.
    career->round = last + 1;
    EXPECT_TRUE(WorldSimulator::isMySeasonEnd());
    const int longest = LeagueConfProxy::instance().maxRounds();
    EXPECT_FALSE(WorldSimulator::isAllLeagueEnd(longest));
    EXPECT_TRUE(WorldSimulator::isAllLeagueEnd(longest + 1));
}

}  // namespace
}  // namespace brv::test
