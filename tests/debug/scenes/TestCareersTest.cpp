// The test careers of the cup, week and quick-result tests: each replaces the career of slot 0
// with its own club, nation and national team; and the quick-result timing books the first
// week of every league except the player's fixture.
#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.hpp"
#include "career/league/WorldSimulator.hpp"
#include "debug/scenes/TestCareer.hpp"
#include "debug/scenes/TestCup.hpp"
#include "debug/scenes/TestLeagueAndCup.hpp"
#include "debug/scenes/TestQuickSim.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Random.hpp"

namespace brv::test {
namespace {

struct CareerCase {
    const char* test;
    std::function<TestComponent*(GameObject&)> add;
    int team, nation, nationalTeam;
    bool timed;  // finishes only after its timed step
};

TEST(TestCareers, EachReplacesTheCareerOfSlotZero) {
    const CareerCase cases[] = {
        {"TestCup", [](GameObject& o) { return o.addComponent<TestCup>(); }, 6, 0, 0, false},
        {"TestLeagueAndCup",
         [](GameObject& o) {
             o.addComponent<SkipMatchComp>();
             return o.addComponent<TestLeagueAndCup>();
         },
         908, 10042, 0, false},
        {"TestQuickSim", [](GameObject& o) { return o.addComponent<TestQuickSim>(); }, 6, 1, 10000,
         true},
    };
    for (const CareerCase& c : cases) {
        SCOPED_TRACE(c.test);
        Engine engine;
        SceneDataFolder folder(engine);
        Random::seed(5);
        ASSERT_TRUE(WorldSimulator::initLeague(0, 1, 10000, "Earlier Career"));
        ASSERT_TRUE(WorldSimulator::initLeague(1, 2, 10000, "Second Slot"));
        CookieForLeague::setCurrentLeauge(1);

        TestComponent* test = c.add(*engine.createObject(c.test));
        engine.step();
        EXPECT_EQ(test->finished(), !c.timed);
        SaveLeagueThread::finishAll();
        EXPECT_EQ(CookieForLeague::current_league_name(), CookieForLeague::getNameBySlotIndex(0));
        auto stored = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->myTeam, c.team);
        if (c.nation != 0) {  // 0 stands for the club's own
            EXPECT_EQ(stored->myNation, c.nation);
        }
        EXPECT_EQ(stored->myPlayerName, TestCareer::kPlayerName);
        EXPECT_EQ(CookieForLeague::currentLeagueData()->myNationalTeam, c.nationalTeam);
        EXPECT_FALSE(CookieForLeague::currentLeagueData()->cupStatus.empty());
        EXPECT_EQ(CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(1))->myTeam, 2)
            << "only slot 0 is replaced";
    }
}

TEST(TestQuickSimTiming, TwoSecondsInTheFirstWeekIsBookedButThePlayersFixture) {
    Engine engine;
    SceneDataFolder folder(engine);
    InfoLines lines;
    auto* test = engine.createObject("TestQuickSim")->addComponent<TestQuickSim>();
    engine.runFor(TestQuickSim::kDelaySeconds - 0.1f);
    EXPECT_FALSE(test->finished());
    const LeagueStatusVO& vo = *CookieForLeague::currentLeagueData();
    EXPECT_EQ(vo.myTeamStatus()->playedRound, 0);
    ASSERT_TRUE(engine.runUntil([&] { return test->finished(); }, 1.0f));

    // Every club of every league plays in week 1; only the player's fixture is left out.
    int clubs = 0, booked = 0;
    for (const auto& [league, teams] : vo.teamsStatus)
        for (const auto& team : teams) {
            ++clubs;
            booked += team->playedRound;
        }
    EXPECT_EQ(vo.myTeamStatus()->playedRound, 0);
    EXPECT_EQ(booked, clubs - 2);
    const auto last = lines.all().back();
    EXPECT_GE(std::stod(last), 0.0) << last;
}

}  // namespace
}  // namespace brv::test
