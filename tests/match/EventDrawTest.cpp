// The event draw: chances from the teams' strengths, their order and their minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/support/SmallWorld.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "match/events/AssignEvents.hpp"
#include "match/events/MatchEventManager.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// One pair of club strengths with the counts it must give. myChances is the full set of player
// counts expected over all seeds, so a value that never turns up fails the case just like an
// unexpected one.
struct ChanceCase {
    float mine;
    float theirs;
    int season;
    std::set<int> myChances;
    int oppChances;  // -1: any
};

class ChanceCount : public testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceCount, FollowsTheRatioOfStrengths) {
    const ChanceCase c = GetParam();
    FixtureResources res;
    res.set(TeamsConfigProxy::kResource, "<Teams>" + smallTeam(1, "12_1", 1, c.mine) +
                                             smallTeam(2, "12_1", 2, c.theirs) + "</Teams>");
    // The season has to be stored before the draw, because a first season raises both strengths
    // and so changes the ratio.
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = c.season;
    career->round = 6;
    CookieForLeague::setCurrentLeagueData(career);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        int mine = 0;
        int theirs = 0;
        AssignEvents::setTeamChances(1, 2, 1, 2, mine, theirs);
        seen.insert(mine);
        if (c.oppChances >= 0) {
            EXPECT_EQ(theirs, c.oppChances);
        }
        // The player's count is twice the base, so half of it gives the base back: 6 chances mean
        // a base of 3, and the opponent may have at most 3. This is the only bound on the opponent
        // in cases marked -1.
        EXPECT_LE(theirs, mine / 2) << "never more than the player's base count";
    }
    EXPECT_EQ(seen, c.myChances);
}

// A set with two values means the base itself is drawn: at 100 / 50 it is 4 or 5, giving 8 or 10.
// In the first-season row the sum is 130, so 26 is added to each side.
INSTANTIATE_TEST_SUITE_P(
    Abilities, ChanceCount,
    testing::Values(ChanceCase{80, 80, 2, {6}, 3},
                    // 100 / 80: the float ratio 0.8 lies above 0.8, so the base stays 3.
                    ChanceCase{100, 80, 2, {6}, 2}, ChanceCase{100, 50, 2, {8, 10}, -1},
                    // First season: both raised by a fifth of the sum, 106 / 76 is about 1.39.
                    ChanceCase{50, 80, 1, {4, 6}, -1}));

TEST(EventDraw, ChancesComeInTheirHalvesOnDistinctMinutes) {
    SmallWorld world;
    world.career->season = 3;
    Engine& engine = world.engine;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::seed(seed);
        GameObject* o = engine.createObject("match");
        auto* manager = o->addComponent<MatchEventManager>();
        manager->initEvents(1, 5, 5, 1);
        const auto& list = manager->eventList();
        // Drops the four half events at the tail, leaving just the chances, which must already be
        // in minute order.
        std::vector<MatchEventVO> chances(list.begin(), list.end() - 4);
        ASSERT_GE(chances.size(), 5u);
        EXPECT_TRUE(std::is_sorted(chances.begin(), chances.end(),
                                   [](auto& a, auto& b) { return a.fullTime() < b.fullTime(); }));
        std::set<int> minutes;
        for (const MatchEventVO& vo : chances) {
            // insert() reports false for a minute already in the set, so two chances sharing a
            // minute fail here.
            EXPECT_TRUE(minutes.insert(vo.fullTime()).second);
            EXPECT_TRUE(vo.fullTime() >= 3 && vo.fullTime() <= 95 && vo.fullTime() != 45);
            EXPECT_EQ(vo.playerTrigger, vo.attackTeam == 1);
        }
        // The halves' starts and ends close the list; the second half runs two minutes past
        // its last event.
        const MatchEventVO& end = list.back();
        EXPECT_TRUE(end.isEndEvent && !end.isFirstHalf);
        // The time counts within the half, with 45 as the least base: a last chance at 30 ends the
        // half at 47, one at 50 ends it at 52. If the last chance fell in the first half it counts
        // as 0, which also gives 47.
        EXPECT_EQ(end.time, std::max(45, chances.back().isFirstHalf ? 0 : chances.back().time) + 2);
        engine.destroy(o);
        engine.step();
    }
}

TEST(EventDraw, DevelopmentRunLogsTheTimelineInMinuteOrder) {
    SmallWorld world;
    world.career->season = 3;
    for (bool editor : {false, true}) {
        static_cast<FixedPlatformServices&>(world.engine.platform()).setEditorRun(editor);
        // Both passes use the same seed, so the editor flag is the only intended difference
        // between them.
        Random::seed(7);
        LogCapture logs;
        auto* manager = world.engine.createObject("match")->addComponent<MatchEventManager>();
        manager->initEvents(1, 5, 5, 1);
        const auto& list = manager->eventList();
        size_t chances = list.size() - 4;
        // An editor run logs one warning for each chance and none for the four half events.
        EXPECT_EQ(logs.warnings.size(), editor ? chances : 0u);
        bool sorted = std::is_sorted(list.begin(), list.end(),
                                     [](auto& a, auto& b) { return a.fullTime() < b.fullTime(); });
        EXPECT_EQ(sorted, editor) << "a player's run keeps the halves' events at the end";
    }
}

TEST(EventDraw, InsertPositionsAvoidThreeInARow) {
    const DrawnChance own{0, true, false};
    const DrawnChance shot{0, true, true};
    const DrawnChance opp{};
    // The first opponent chance goes into the later half, never at the end.
    AssignEvents::ChanceList owns(6, own);
    // An index means insertion before that entry, so six entries offer 0 to 6. Only 4 and 5
    // remain, as 6 would append at the end.
    EXPECT_EQ(AssignEvents::getNoContinus3DexForOppo(owns, 0), (std::vector<int>{4, 5}));
    AssignEvents::ChanceList twoOpp{own, opp, opp, own};
    // Inserting at 1, 2 or 3 would join the two opponent chances into a run of three, and 4 is the
    // end, which leaves 0.
    EXPECT_EQ(AssignEvents::getNoContinus3DexForOppo(twoOpp, 1), (std::vector<int>{0}));
    AssignEvents::ChanceList shots{shot, shot, own, own};
    // Positions 0 to 2 touch the leading pair of shots and would make three in a row; from 3 on,
    // an own chance lies between.
    EXPECT_EQ(AssignEvents::getNoContinus3Dex(shots), (std::vector<int>{3, 4}));
    EXPECT_EQ(AssignEvents::getMustShootIndex(AssignEvents::ChanceList{own}), std::vector<int>{});
    // The must-shoot search is stricter on the same list and keeps only 4. As the single-entry
    // list shows, its result can be empty, so a caller must check before picking from it.
    EXPECT_EQ(AssignEvents::getMustShootIndex(shots), (std::vector<int>{4}));
}

TEST(EventDraw, ExtraTimeMinutesAndTheGoalAttempt) {
    SmallWorld world;
    Engine& engine = world.engine;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        std::vector<int> et = MatchEventManager::getETEventTimes();
        ASSERT_EQ(et.size(), 4u);
        // The minutes lie on a grid of four counted from the first one: if that is 6, the others
        // may be 10, 14 or 18.
        for (int m : et) EXPECT_TRUE(m >= 4 && m <= 30 && (m - et[0]) % 4 == 0);
    }
    auto* manager = engine.createObject("match")->addComponent<MatchEventManager>();
    manager->initEvents(1, 5, 1, 5);
    // The end minute is copied first because adding the attempt moves that event. With an end at
    // 47, the attempt takes 47 and the end goes to 48, now last but one in the list.
    int end = manager->eventList().back().time;
    manager->addGoalAttempEvent(end, false);
    EXPECT_EQ(manager->eventList()[manager->eventList().size() - 2].time, end + 1)
        << "the second-half end moves a minute on";
    // The old end minute now finds the attempt, since the end event has moved off it.
    MatchEventVO* attempt = manager->getMatchEventByTime(end, false, false);
    ASSERT_NE(attempt, nullptr);
    EXPECT_TRUE(attempt->isGoalAttempt && attempt->playerTrigger);
    // The older minute draw keeps every event at least two minutes from the next.
    manager->assginEventsTime();
    // The set sorts the minutes, so the list's own order does not matter here. Equal sizes show
    // that no two events share a minute, and the neighbour search then rejects gaps of one: 10 and
    // 12 pass, 10 and 11 do not.
    std::set<int> minutes;
    for (const MatchEventVO& vo : manager->eventList()) minutes.insert(vo.fullTime());
    EXPECT_EQ(minutes.size(), manager->eventList().size());
    EXPECT_EQ(
        std::adjacent_find(minutes.begin(), minutes.end(), [](int a, int b) { return b - a < 2; }),
        minutes.end());
}

}  // namespace
}  // namespace brv::test
