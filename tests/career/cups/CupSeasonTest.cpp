// The shipped cups played through a year: every format ends with one champion and a full set
// of placings, the same seed gives the same cups, and every calendar fits the league season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/cups/CupCareer.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

constexpr int kStrongEnglishClub = 4;  // top of its league by strength: plays the top club cup
constexpr int kEngland = 10000;

struct Format {
    int cupID;
    int teams;
    bool twoLegs;
    bool thirdPlace;
    int rounds;
};

// The shipped cups of 2017 cover all four formats.
const Format kFormats[] = {
    {6, 32, false, true, 8},
    {5, 32, true, false, 13},
    {1, 16, false, true, 7},
    {8, 16, false, false, 6},
};

class CupSeason : public testing::Test {
protected:
    Engine engine_;  // closing a cup round runs the inbox rules, which read stored settings
    void SetUp() override {
        Random::seed(7);
        test::shippedWorldCareer(kStrongEnglishClub, kEngland);
        CupSimulator::initCup();
    }
};

TEST_F(CupSeason, EveryFormatEndsWithOneChampionAndEveryPlacing) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.cupID);
        auto cup = CupSimulator::getCupStatusVO(f.cupID);
        ASSERT_NE(cup, nullptr);
        const CupVO& info = *cup->info();
        ASSERT_EQ(info.maxTeams, f.teams);
        ASSERT_EQ(info.homeAwayRound, f.twoLegs);
        ASSERT_EQ(info.have3rdMatch, f.thirdPlace);
        ASSERT_EQ(static_cast<int>(cup->teamsStatus.size()), f.teams);

        EXPECT_EQ(test::playThrough(*cup), f.rounds);
        EXPECT_TRUE(cup->isCupEnd());
        EXPECT_EQ(cup->knokoutTeams16.size(), 16u);
        EXPECT_EQ(cup->knokoutTeams8.size(), 8u);
        EXPECT_EQ(cup->knokoutTeams4.size(), 4u);
        EXPECT_EQ(cup->knokoutTeams1.size(), 2u);
        EXPECT_EQ(cup->knokoutTeams2.size(), f.thirdPlace ? 2u : 0u);

        std::map<int, int> placings;
        for (const auto& t : cup->teamsStatus) ++placings[CupSimulator::getOrder(t->id, *cup)];
        std::map<int, int> expected = {{1, 1}, {2, 1}, {8, 4}, {16, 8}};
        if (f.thirdPlace) {
            expected[3] = 1;
            expected[4] = 1;
        } else {
            expected[4] = 2;
        }
        if (f.teams == 32) expected[32] = 16;
        EXPECT_EQ(placings, expected);

        // Only two-leg ties may have a level match after the group stage, and not the final.
        for (const auto& t : cup->teamsStatus) {
            for (const auto& rec : t->simpleRoundRecords) {
                const bool decides = !f.twoLegs || rec.round == f.rounds;
                if (rec.round > info.totalRoundsInGroupStage() && decides) {
                    EXPECT_NE(rec.myTeamGoals, rec.opponentGoals) << "round " << rec.round;
                }
            }
        }

        const int champion = CupSimulator::getCupChampion(*cup);
        EXPECT_EQ(CupSimulator::getOrder(champion, *cup), CupSimulator::kChampion);
        // The final is one match, read from the home side.
        EXPECT_EQ(CupSimulator::getMatchResults(f.rounds, *cup).size(), 1u);
        EXPECT_EQ(CupEncounterUtil::getEncounterList(f.rounds + 1, *cup).size(), 0u);
        // Closing a round of a finished cup changes nothing.
        test::LogCapture log;
        CupSimulator::handleEndOfRound(*cup, false);
        EXPECT_EQ(cup->round, f.rounds + 1);
        EXPECT_EQ(log.warnings, std::vector<std::string>{"cup have been end"});
    }
}

TEST_F(CupSeason, EveryMatchIsBookedOnceOnBothSides) {
    auto cup = CupSimulator::getCupStatusVO(5);
    test::playThrough(*cup);
    int goals = 0;
    int conceded = 0;
    for (const auto& t : cup->teamsStatus) {
        std::set<int> rounds;
        int fromRecords = 0;
        for (const auto& rec : t->simpleRoundRecords) {
            EXPECT_TRUE(rounds.insert(rec.round).second) << "team " << t->id;
            fromRecords += rec.myTeamGoals;
        }
        EXPECT_GE(t->playedRound, 6);  // every two-leg group match
        EXPECT_EQ(t->goals, fromRecords);
        goals += t->goals;
        conceded += t->beGoals;
    }
    EXPECT_EQ(goals, conceded);
    // The player's own matches are his records, one per match of his club.
    auto mine = CupSimulator::myTeamStatus(5);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(cup->records.size(), mine->simpleRoundRecords.size());
}

std::vector<int> championsOfAYear(uint64_t seed) {
    Random::seed(seed);
    test::shippedWorldCareer(kStrongEnglishClub, kEngland);
    CupSimulator::initCup();
    std::vector<int> champions;
    for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus) {
        test::playThrough(*cup);
        champions.push_back(CupSimulator::getCupChampion(*cup));
    }
    return champions;
}

TEST(CupSeasonSeed, TheSameSeedPlaysTheSameCups) {
    Engine engine;
    const std::vector<int> first = championsOfAYear(11);
    EXPECT_EQ(championsOfAYear(11), first);
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0);
}

TEST(CupCalendar, EveryShippedCupFitsTheLeagueSeason) {
    int shortestSeason = 1000;
    for (const LeagueVO& league : LeagueConfProxy::instance().getLeagueVOList())
        shortestSeason = std::min(shortestSeason, league.totalRounds);
    for (const CupVO& cup : CupConfProxy::instance().cupList()) {
        SCOPED_TRACE(cup.id);
        ASSERT_EQ(static_cast<int>(cup.roundsArr.size()), cup.totalRounds());
        // Distinct and increasing.
        EXPECT_EQ(
            std::adjacent_find(cup.roundsArr.begin(), cup.roundsArr.end(), std::greater_equal<>()),
            cup.roundsArr.end());
        EXPECT_GE(cup.roundsArr.front(), 1);
        EXPECT_LE(cup.maxLeagueRound(), shortestSeason);
        for (int r = 1; r <= cup.totalRounds(); ++r)
            EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(
                          CupSimulator::getLeagueRoundByCupRound(r, cup), cup),
                      r);
    }
}

}  // namespace
}  // namespace brv
