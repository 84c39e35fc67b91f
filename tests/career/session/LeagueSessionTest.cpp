// The career session: one instance, duplicates that leave it alone, the slide clock and
// leaving the career.
#include <gtest/gtest.h>

#include "career/session/LeagueSession.hpp"
#include "career/session/QuitLeagueCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv::test {
namespace {

// Each test has an engine of its own and reaches the session through its static accessor, which
// creates the session on first use. The tests follow that single instance through a duplicate, new
// fixtures, engine time and quitting. Signals are checked by connecting counters or a list of
// steps and looking at what was called.
class LeagueSessionTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(LeagueSessionTest, TheFirstRequestCreatesOneSession) {
    EXPECT_FALSE(LeagueSession::hasInstance());
    LeagueSession& first = LeagueSession::instance();
    EXPECT_EQ(&LeagueSession::instance(), &first);
    EXPECT_EQ(engine.findObjectsOfType<LeagueSession>().size(), 1u);
    EXPECT_EQ(first.gameObject().name(), "LeagueSession");
    EXPECT_EQ(first.onCoinChange.size(), 1u);  // the handler that does nothing
}

TEST_F(LeagueSessionTest, ADuplicateRemovesItselfAndKeepsTheLiveSession) {
    LeagueSession& live = LeagueSession::instance();
    live.setEvo(EncounterVO{.team1 = 3, .team2 = 4, .leagueIndex = "10000_1"});
    int coins = 0;
    live.onCoinChange.connect([&] { ++coins; });
    // Added by hand, past the accessor that would have returned the live session; the frames that
    // follow give the duplicate time to remove itself.
    GameObject::create("another")->addComponent<LeagueSession>();
    engine.runFrames(2);
    EXPECT_EQ(engine.findObjectsOfType<LeagueSession>().size(), 1u);
    ASSERT_TRUE(LeagueSession::hasInstance());
    EXPECT_EQ(&LeagueSession::instance(), &live);
    ASSERT_TRUE(live.evo());
    EXPECT_EQ(live.evo()->team2, 4);
    // The emit shows that the handler connected before the duplicate came is still attached.
    live.onCoinChange.emit();
    EXPECT_EQ(coins, 1);
}

TEST_F(LeagueSessionTest, EachFixtureDrawsANewRandomValue) {
    LeagueSession& s = LeagueSession::instance();
    std::set<int> values;
    for (int i = 0; i < 20; ++i) {
        s.setEvo(EncounterVO{.team1 = 1, .team2 = 2});
        EXPECT_GE(s.randomValue(), 1);
        EXPECT_LT(s.randomValue(), LeagueSession::kMaxRandomValue);
        values.insert(s.randomValue());
    }
    // Single draws may repeat, so the test asks only for more than one value in 20.
    EXPECT_GT(values.size(), 1u);
}

TEST_F(LeagueSessionTest, ASlideCountsForOneSecondOfGameTime) {
    LeagueSession& s = LeagueSession::instance();
    // Time passes first, so the idle state is checked well away from the engine's start.
    engine.runFor(2.0f);
    EXPECT_FALSE(s.isSlideUI());
    s.slidingUI();
    engine.runFor(0.5f);
    EXPECT_TRUE(s.isSlideUI());
    // 0.5 and 0.7 make 1.2 seconds since the slide, past the one-second limit.
    engine.runFor(0.7f);
    EXPECT_FALSE(s.isSlideUI());
}

TEST_F(LeagueSessionTest, QuittingStopsServicesForgetsTheCareerAndTheSession) {
    std::vector<std::string> steps;
    QuitLeagueCommand::stopEnergyService.connect([&] { steps.push_back("energy"); });
    QuitLeagueCommand::hideTopBar.connect([&] { steps.push_back("top bar"); });
    CookieForLeague::setCurrentLeagueData(std::make_shared<LeagueStatusVO>());
    int calls = 0;
    LeagueSession::instance().onItemAdd.connect([&] { ++calls; });
    QuitLeagueCommand().excute();
    EXPECT_EQ(steps, (std::vector<std::string>{"energy", "top bar"}));
    // The static instance is gone at once, while the object itself is looked for only after the
    // next step.
    EXPECT_FALSE(LeagueSession::hasInstance());
    EXPECT_FALSE(CookieForLeague::currentLeagueData());
    engine.step();
    EXPECT_TRUE(engine.findObjectsOfType<LeagueSession>().empty());
    // This request creates a new session, whose signal must not carry over the handler of the old
    // one, so calls stays 0.
    LeagueSession::instance().onItemAdd.emit();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace brv::test
