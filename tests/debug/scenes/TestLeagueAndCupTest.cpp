// The manual week of the league-and-cup test: the player's match is won through the round-end
// worker, a week without it is skipped up to his next match or the end of the season, and the
// last round's report lists its pairings, results and the club's schedule.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "debug/scenes/TestLeagueAndCup.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Random.hpp"

namespace brv::test {
namespace {

class ManualWeek : public ::testing::Test {
protected:
    ManualWeek() {
        Random::seed(11);
        GameObject* object = engine.createObject("TestLeagueAndCup");
        object->addComponent<SkipMatchComp>();
        object->addComponent<TestLeagueAndCup>();
        engine.step();
    }
    LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }
    bool idle() { return !SkipMatchComp::busy(); }

    Engine engine;
    SceneDataFolder folder{engine};
    InfoLines lines;
};

TEST_F(ManualWeek, NWinsThePlayersMatchAndSReportsTheRound) {
    ASSERT_EQ(career().round, 1);
    pressKey(engine, Key::N);
    ASSERT_TRUE(pumpUntil(engine, [&] { return idle() && career().round == 2; }));
    EXPECT_TRUE(lines.has("start round 1"));
    EXPECT_TRUE(lines.has("league round end 2"));
    ASSERT_TRUE(LeagueSession::instance().evo().has_value());
    EXPECT_TRUE(LeagueSession::instance().evo()->hasTeam(TestLeagueAndCup::kTeam));
    const auto& mine = *career().myTeamStatus();
    EXPECT_EQ(mine.win, 1);
    EXPECT_GE(mine.goals, 2);
    EXPECT_LE(mine.goals, 4);
    EXPECT_LE(mine.beGoals, 1);

    lines.clear();
    pressKey(engine, Key::S);
    const int pairings =
        LeagueConfProxy::instance().getLeagueVOByIndex(mine.leagueIndex)->teamNum / 2;
    int listed = 0, results = 0;
    for (const std::string& l : lines.all()) {
        listed += l.find(" ------ ") != std::string::npos;
        results += l.find(" : ") != std::string::npos;
    }
    EXPECT_EQ(listed, pairings);
    EXPECT_EQ(results, pairings);
    EXPECT_TRUE(lines.has(std::string(49, '-')));
    const auto schedule = lines.startingWith("1 >>> ");
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_NE(schedule.front().find("     "), std::string::npos) << "a played match has its score";
}

TEST_F(ManualWeek, NInACupWeekWinsHisCupMatchThroughTheCupWorker) {
    // A club that plays a club cup in its first year, in the week of the cup's first round.
    constexpr int kCupClub = 4;
    ASSERT_TRUE(WorldSimulator::initLeague(0, kCupClub, 10000, "Cup Week"));
    CookieForLeague::setCurrentLeauge(0);
    const auto cups = CupSimulator::getAllJoinedCups(kCupClub);
    ASSERT_FALSE(cups.empty());
    const std::shared_ptr<CupStatusVO> cup = cups.front();
    career().round = CupSimulator::getLeagueRoundByCupRound(1, *cup->info());
    ASSERT_GT(career().round, 0);

    pressKey(engine, Key::N);
    ASSERT_TRUE(pumpUntil(engine, [&] { return lines.has("cup round end 2"); }));
    EXPECT_EQ(cup->round, 2);
    bool found = false;
    for (const MatchResult& r : CupSimulator::getMatchResults(1, *cup))
        if (r.team1 == kCupClub || r.team2 == kCupClub) {
            found = true;
            const int mine = r.team1 == kCupClub ? r.team1Goals : r.team2Goals;
            const int theirs = r.team1 == kCupClub ? r.team2Goals : r.team1Goals;
            EXPECT_TRUE(mine >= 2 && mine <= 4 && theirs <= 1) << mine << ":" << theirs;
        }
    EXPECT_TRUE(found);
}

TEST_F(ManualWeek, NInAWeekWithoutHisMatchSkipsOnAndStopsAtTheEndOfTheSeason) {
    // His league ends before the longest ones: the weeks after it have no match of his.
    const int mine = LeagueConfProxy::instance()
                         .getLeagueVOByIndex(career().myTeamStatus()->leagueIndex)
                         ->totalRounds;
    const int longest = LeagueConfProxy::instance().maxRounds();
    ASSERT_LT(mine, longest);
    career().round = mine + 1;
    pressKey(engine, Key::N);
    EXPECT_TRUE(lines.has("start to skip "));
    ASSERT_TRUE(pumpUntil(
        engine, [&] { return lines.has("all end"); }, 30.0));
    engine.runFrames(3);
    EXPECT_EQ(career().round, longest + 1);
    EXPECT_TRUE(lines.has("start round " + std::to_string(longest + 1)));
    EXPECT_EQ(lines.startingWith("start to skip").size(), 1u) << "no second skipper at the end";
    EXPECT_EQ(SkipNoMeRound::instance(), nullptr);

    // Once everything is over a press only reports so.
    lines.clear();
    pressKey(engine, Key::N);
    EXPECT_TRUE(lines.has("all end"));
    EXPECT_TRUE(lines.startingWith("start to skip").empty());
    EXPECT_EQ(HandleEndOfLeagueRoundThread::instance(), nullptr);
}

}  // namespace
}  // namespace brv::test
