// Fixture tables: the season's cycles, damaged tables, lists that lost a team, and the week's
// match of a team.
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/EncounterConfProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

using Round = EncounterRound;

// Round r of a 4-team file: every position once.
const std::vector<Round> kFourTeams = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{4, 1}, {3, 2}}};

// The file covers three rounds, so the expected length is three times counterNum.
struct CycleCase {
    int counterNum;
    size_t rounds;
};

class SeasonCycles : public testing::TestWithParam<CycleCase> {};

TEST_P(SeasonCycles, LaterCyclesRepeatTheFileSwappingHomeAndAwayInEvenOnes) {
    const CycleCase c = GetParam();
    auto season = LeagueEncounterUtil::buildSeason(kFourTeams, 4, c.counterNum);
    ASSERT_EQ(season.size(), c.rounds);
    // The first cycle is the file itself, so the comparison starts behind it. With counterNum 1
    // the loop has nothing to do and the length is the whole test.
    for (size_t r = kFourTeams.size(); r < season.size(); ++r) {
        // Cycles count from 1: round index 3 falls in cycle 2 and is swapped, index 6 falls in
        // cycle 3 and reads like the file again.
        const size_t cycle = r / 3 + 1;
        const Round& file = kFourTeams[r % 3];
        for (size_t p = 0; p < file.size(); ++p) {
            const bool swap = cycle % 2 == 0;
            EXPECT_EQ(season[r][p].team1Index, swap ? file[p].team2Index : file[p].team1Index);
            EXPECT_EQ(season[r][p].team2Index, swap ? file[p].team1Index : file[p].team2Index);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, SeasonCycles,
                         testing::Values(CycleCase{1, 3}, CycleCase{2, 6}, CycleCase{3, 9}));

TEST(SeasonCyclesOdd, AnOddLeagueRepeatsOnlyItsFirstTeamNumMinusOneRounds) {
    // Five teams: a file of five rounds (one resting team each), cycles copy four of them.
    std::vector<Round> file(5, Round{{1, 2}, {3, 4}});
    // The fifth round differs from the other four so that a wrong copy shows. The season has 5 + 4
    // = 9 rounds, and its last is {1, 2} swapped, starting with 2; a copy of this round would
    // start with 1.
    file[4] = Round{{5, 1}, {2, 3}};
    auto season = LeagueEncounterUtil::buildSeason(file, 5, 2);
    ASSERT_EQ(season.size(), 9u);
    EXPECT_EQ(season[8][0].team1Index, 2);  // file round 4 swapped, not file round 5
}

class LeagueFixturesTest : public CareerFixture {};

TEST_F(LeagueFixturesTest, TheTableCheckLogsEveryFaultItFinds) {
    auto career = newCareer();
    const std::string index = career->myLeagueIndex;
    const int n = LeagueConfProxy::instance().getLeagueVOByIndex(index)->teamNum;
    Round whole;
    // Pairs 1-2, 3-4 and so on, so every position from 1 to n appears once, which is what makes a
    // round valid.
    for (int i = 1; i <= n / 2; ++i) whole.push_back({2 * i - 1, 2 * i});
    Round shortRound(whole.begin(), whole.end() - 1);  // one pairing missing
    Round selfMatch = whole;
    selfMatch[0] = {1, 1};  // a team against itself, so also a position seen twice
    LogCapture log;
    EXPECT_FALSE(LeagueEncounterUtil::checkIsAnyError({whole}, index));
    EXPECT_TRUE(LeagueEncounterUtil::checkIsAnyError({whole, shortRound, selfMatch}, index));
    // Three entries from two damaged rounds mean that the check carries on after a fault. The
    // valid round adds none, neither alone nor in the mixed table.
    EXPECT_EQ(log.errors, std::vector<std::string>(3, "error"));
}

TEST_F(LeagueFixturesTest, ADamagedTableLeavesTheLeagueWithoutFixtures) {
    auto career = newCareer();
    const std::string index = career->myLeagueIndex;
    const int n = LeagueConfProxy::instance().getLeagueVOByIndex(index)->teamNum;
    const std::string resource =
        std::string(EncounterConfProxy::kResourcePrefix) + std::to_string(n);
    // Three kinds of damage: a wrong separator, a position beyond the league's teams, and a
    // pairing that is absent altogether.
    for (const char* pairing : {"3-18", "3#99", ""}) {
        // A season table is kept once it is built, so each kind of damage starts from reset state.
        // The career is registered again afterwards because the lookups need a current one.
        GlobalState::resetAll();
        CookieForLeague::setCurrentLeagueData(career);
        FixtureResources resources;
        std::string xml = "<Rounds>";
        // Builds n - 1 rounds of n / 2 pairings in which only the first pairing of round 1 is
        // damaged. For the empty case the condition leaves out that element entirely, instead of
        // writing an empty one. One bad pairing must cost the league its whole table.
        for (int r = 1; r < n; ++r) {
            xml += "<R>";
            for (int i = 1; i <= n / 2; ++i)
                if (r > 1 || i > 1 || *pairing)
                    xml += "<t" + std::to_string(i) + ">" +
                           (r == 1 && i == 1
                                ? std::string(pairing)
                                : std::to_string(2 * i - 1) + "#" + std::to_string(2 * i)) +
                           "</t" + std::to_string(i) + ">";
            xml += "</R>";
        }
        resources.set(resource, xml + "</Rounds>");
        LogCapture log;
        EXPECT_TRUE(LeagueEncounterUtil::getEncounterList(1, index).empty()) << pairing;
        EXPECT_FALSE(LeagueEncounterUtil::getEncounterVO(career->myTeam, 1, index));
        EXPECT_FALSE(log.errors.empty()) << pairing;
    }
}

TEST_F(LeagueFixturesTest, AListThatLostATeamIsNeverIndexedPastItsEnd) {
    auto career = newCareer();
    // A reference into the career, so removing a team here changes the list that the fixtures are
    // looked up in.
    auto& teams = *career->teamsStatus.find(career->myLeagueIndex);
    teams.pop_back();
    LogCapture log;
    const auto week = LeagueEncounterUtil::getEncounterList(1, career->myLeagueIndex);
    // Integer division gives the pairings that are still complete: with 20 teams, 19 remain and 19
    // / 2 = 9. The pairing that names the lost position is dropped and logged once.
    EXPECT_EQ(week.size(), teams.size() / 2);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(LeagueFixturesTest, WeeksPastTheSeasonHaveNoFixtures) {
    auto career = newCareer();
    const LeagueVO& league = *LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex);
    // Must come before the first request for a week: the table is built on demand, and asking for
    // it here does not build it. After the next call it is there with totalRounds rounds.
    EXPECT_EQ(LeagueEncounterUtil::seasonTable(career->myLeagueIndex), nullptr);
    EXPECT_EQ(LeagueEncounterUtil::getEncounterList(league.totalRounds, league.index).size(),
              size_t(league.teamNum / 2));
    EXPECT_EQ(int(LeagueEncounterUtil::seasonTable(league.index)->size()), league.totalRounds);
    EXPECT_TRUE(
        LeagueEncounterUtil::getEncounterList(league.totalRounds + 1, league.index).empty());
    EXPECT_FALSE(AllEncounterUtil::getEncounterVO(career->myTeam, league.totalRounds + 1,
                                                  league.index, true));
    auto evo = AllEncounterUtil::getEncounterVO(career->myTeam, 1, league.index, true);
    ASSERT_TRUE(evo);
    EXPECT_TRUE(evo->isLeague());
    // The name shows the round passed in, 12, although the match was fetched for week 1.
    EXPECT_EQ(evo->getName(12), "Round 12 - " + league.name);
}

}  // namespace
}  // namespace brv::test
