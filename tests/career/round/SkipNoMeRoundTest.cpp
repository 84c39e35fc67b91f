// Weeks without the player's match: skipping to the end of the world's season, the progress
// panel and its percentage, and a skipper that has nothing to do.
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "career/round/RoundScreens.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// A table of plain numbers checks the percentage, and the fixture tests then run the skipper on a
// career until its instance is gone. The installed PanelLog turns what the panel shows into a list
// of texts, so their order can be checked. The three runs cover a career past its own league's
// last week, one whose player still has a match, and one with a club that cannot be simulated.
struct Percent {
    int round, start, max, expected;
};

// The share is cut down, not rounded: round 34 of 31..38 is 3 of 7 weeks, 42.86, so 42. Rounds
// before the start give 0 and rounds past the end 100; with start equal to max there is no span to
// divide by and the answer is 100.
TEST(SkipProgress, ThePercentageStaysWithin0To100AndNeverDividesByZero) {
    for (const Percent& c :
         {Percent{31, 31, 38, 0}, Percent{34, 31, 38, 42}, Percent{38, 31, 38, 100},
          Percent{40, 31, 38, 100}, Percent{30, 31, 38, 0}, Percent{38, 38, 38, 100},
          Percent{39, 39, 38, 100}})
        EXPECT_EQ(SkipNoMeRound::progressPercent(c.round, c.start, c.max), c.expected)
            << c.round << " of " << c.start << ".." << c.max;
}

// Keeps the panel's texts.
class PanelLog : public RoundScreens {
public:
    // The texts go into the caller's vector, so a test can still read them after install has taken
    // over the panel.
    explicit PanelLog(std::vector<std::string>& texts) : texts_(texts) {}
    void showProgress(const std::string& text) override { texts_.push_back(text); }
    // Hiding is logged among the texts, which lets a test check that it came last.
    void hideProgress() override { texts_.push_back("hidden"); }

private:
    std::vector<std::string>& texts_;
};

class SkipNoMeRoundTest : public CareerFixture {
protected:
    std::vector<std::string> panel;
    void SetUp() override { RoundScreens::install(std::make_unique<PanelLog>(panel)); }
};

TEST_F(SkipNoMeRoundTest, AShortSeasonSkipsTheLongerLeaguesWeeksAndSaves) {
    auto career = newCareer(16);
    const int mine =
        LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex)->totalRounds;
    const int longest = LeagueConfProxy::instance().maxRounds();
    ASSERT_LT(mine, longest);
    // Closing all weeks of the player's league leaves the career one week past his last match,
    // where skipping can begin.
    for (int w = 1; w <= mine; ++w) ASSERT_TRUE(closeWeek());
    bool called = false;
    ASSERT_TRUE(SkipNoMeRound::create([&] { called = true; }));
    ASSERT_TRUE(waitUntil([] { return SkipNoMeRound::instance() == nullptr; }));
    SaveLeagueThread::finishAll();
    EXPECT_TRUE(called);
    EXPECT_EQ(career->round, longest + 1);
    for (const auto& [index, teams] : career->teamsStatus) {
        // Leagues differ in length, so the skipped weeks must not add matches to a league that is
        // already finished.
        const int rounds = LeagueConfProxy::instance().getLeagueVOByIndex(index)->totalRounds;
        for (const auto& t : teams) ASSERT_EQ(t->playedRound, rounds) << index;
    }
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel.front(), "Simulating the season... 1%");
    EXPECT_EQ(panel[1], "Simulating the season... 0%");  // computed before the week moves on
    EXPECT_EQ(panel.back(), "hidden");
    EXPECT_EQ(CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1")->round, longest + 1);
}

TEST_F(SkipNoMeRoundTest, ASkipperInAWeekWithMyMatchEndsAtOnceWithoutSaving) {
    auto career = newCareer();
    const auto savedAt = std::filesystem::last_write_time(slotFile());
    bool called = false;
    SkipNoMeRound::create([&] { called = true; });
    {
        LogCapture log;
        // No step has run since the first create, so that skipper is still there and the second is
        // refused with null.
        EXPECT_EQ(SkipNoMeRound::create(nullptr), nullptr);
        EXPECT_EQ(log.errors, std::vector<std::string>{"there have been a SkipNoMeRound"});
    }
    ASSERT_TRUE(waitUntil([] { return SkipNoMeRound::instance() == nullptr; }));
    SaveLeagueThread::finishAll();
    EXPECT_TRUE(called);
    EXPECT_EQ(career->round, 1);
    EXPECT_EQ(std::filesystem::last_write_time(slotFile()), savedAt);
}

TEST_F(SkipNoMeRoundTest, AFailingWeekStopsTheSkipping) {
    auto career = newCareer(16);
    // The round is set past the player's last week directly, without playing the weeks before it.
    career->round =
        LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex)->totalRounds + 1;
    career->teamsStatus.begin()->second.back()->id = 9998;  // a club the table lacks
    bool called = false;
    LogCapture log;
    SkipNoMeRound::create([&] { called = true; });
    ASSERT_TRUE(waitUntil([] { return SkipNoMeRound::instance() == nullptr; }));
    EXPECT_TRUE(called);
    // A single error shows that the skipper gave up after the failing week instead of trying it
    // again.
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace brv::test
