// Round and placing names, scorer lists, placings of a played cup and the season's cup clock.
#include <gtest/gtest.h>

#include "career/cups/CupCareer.hpp"
#include "career/cups/CupFixture.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {

// The same round number has different names by format: round 7 is the final of a 16-team cup with
// a third-place match but a semi-final of a one-leg cup of 32. In two-leg cups the key ends in _1
// or _2 for the leg, and ignoreRound drops that ending.
TEST(CupNames, RoundsAreNamedByFormat) {
    const struct {
        int cupID;
        int round;
        bool ignoreRound;
        const char* key;
    } cases[] = {
        {test::kOneLeg16Third, 4, false, "round8_4"},
        {test::kOneLeg16Third, 6, false, "cup_half_final"},
        {test::kOneLeg16Third, 7, false, "cup_final"},
        {test::kOneLeg16, 6, false, "cup_final"},
        {test::kOneLeg32, 4, false, "round16_8"},
        {test::kOneLeg32, 7, false, "cup_half_final"},
        {test::kOneLeg32, 8, false, "cup_final"},
        {test::kTwoLeg32, 8, false, "round16_8_2"},
        {test::kTwoLeg32, 8, true, "round16_8"},
        {test::kTwoLeg32, 11, false, "round4_2_1"},
        {test::kTwoLeg32, 12, true, "round4_2"},
        {test::kTwoLeg32, 13, true, "cup_final"},
    };
    for (const auto& c : cases) {
        auto cup = test::handMadeCup(c.cupID);
        EXPECT_EQ(CupSimulator::getRoundName(*cup, c.round, c.ignoreRound), LM::getText(c.key))
            << c.cupID << " round " << c.round;
        // Both sides of the check above come from LM::getText and would agree even on a text that
        // was not found. Searching back from position 0 matches only at the start of the text.
        EXPECT_EQ(LM::getText(c.key).rfind("UD-", 0), std::string::npos) << c.key;
    }
    auto cup = test::handMadeCup(test::kTwoLeg32);
    EXPECT_EQ(CupSimulator::getRoundName(*cup, 2, false), "Group stage Round 2");
    EXPECT_EQ(CupSimulator::getOrderName(1), "Champion");
    EXPECT_EQ(CupSimulator::getOrderName(8), LM::getText("the8"));
    EXPECT_EQ(CupSimulator::getOrderName(0), LM::getText("the32"));
}

// Gives each test a new career with the player's club in an unplayed cup. The cup pointer is
// shared with the career, so rounds played through it are also seen by queries that take a cup id.
class PlayedCup : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because building the career already draws from the generator. The tests
        // below count on the course of events this seed gives.
        Random::seed(3);
        career = test::shippedWorldCareer(0, 0);
        club = StatisticsUtil::getSortedTeamsByAbility("10052_1")[0]->id;
        // Set before initCup so that the entrants are chosen with the player's club known.
        career->myTeam = club;
        CupSimulator::initCup();
        cup = CupSimulator::getCupStatusVO(test::kOneLeg16);
        ASSERT_TRUE(CupSimulator::isTeamJoinedCup(club, *cup));
    }
    int club = 0;  // the strongest club of an Asian league: in the Asian club cup
    std::shared_ptr<LeagueStatusVO> career;
    std::shared_ptr<CupStatusVO> cup;
};

TEST_F(PlayedCup, ScorerListsNameComputerPlayersAndThePlayerOnlyWhenHeScored) {
    test::playRound(*cup);
    for (const auto& e : CupSimulator::getTopScores(cup->cupID, true)) {
        EXPECT_GT(e.goals, 0);
        // The player may be listed only if he has goals in this cup.
        EXPECT_FALSE(e.isPlayer && cup->playerGoals() == 0);
    }
    // Without records the player has no goals, which gives -1. That differs from 0, the answer for
    // a team outside the cup, and from places, which start at 1.
    cup->records.clear();
    EXPECT_EQ(CupSimulator::scorerOrder(cup->cupID, club), -1);
    EXPECT_FALSE(CupSimulator::isTopScorer(cup->cupID));
    EXPECT_EQ(CupSimulator::scorerOrder(cup->cupID, 1), 0) << "not in this cup";
    EXPECT_TRUE(CupSimulator::getTopScores(99, true).empty());

    RoundRecords hatTrick;
    // Thirty goals and thirty assists are far more than a rival can have after one round, so first
    // place does not depend on the simulated results.
    hatTrick.playerGoals = 30;
    hatTrick.assist = 30;
    cup->records.push_back(hatTrick);
    EXPECT_TRUE(CupSimulator::isTopScorer(cup->cupID));
    EXPECT_EQ(CupSimulator::scorerOrder(cup->cupID, club), 1);
    EXPECT_EQ(CupSimulator::assistOrder(cup->cupID, club), 1);
    EXPECT_EQ(CupSimulator::getTopAssisters(cup->cupID, true).front().name, career->myPlayerName);
}

TEST_F(PlayedCup, TheCupClockRunsUntilTheLastScheduledWeek) {
    EXPECT_FALSE(CupSimulator::isAllCupEnd());
    EXPECT_FALSE(CupSimulator::isAllMyCupEnd());
    // The player's club goes out while the cup goes on: his cups are over, the season's not.
    while (!CupSimulator::isTeamOutInCup(club, *cup) && !cup->isCupEnd()) test::playRound(*cup);
    // If the club had reached the end of the cup, his cups and the season's would finish together
    // and the checks below could not tell them apart.
    ASSERT_FALSE(cup->isCupEnd()) << "this seed's club goes out before the final";
    for (const auto& other : career->cupStatus)
        if (other != cup) test::playThrough(*other);
    EXPECT_TRUE(CupSimulator::isAllMyCupEnd());
    // The last scheduled week itself still counts as running; only the week after it closes an
    // unfinished cup.
    career->round = cup->info()->maxLeagueRound();
    EXPECT_FALSE(CupSimulator::isAllCupEnd());
    career->round = cup->info()->maxLeagueRound() + 1;
    EXPECT_TRUE(CupSimulator::isAllCupEnd()) << "past its last week a cup no longer counts";
    // Turns the clock back so that the cup can now end only by being played out, not by its weeks
    // having passed.
    career->round = 1;
    test::playThrough(*cup);
    EXPECT_TRUE(CupSimulator::isAllCupEnd());
    EXPECT_TRUE(CupSimulator::isAllMyCupEnd());
}

TEST_F(PlayedCup, ResultsOfARoundAreListedOnceFromTheHomeSide) {
    test::playThrough(*cup);
    for (int round = 1; round <= cup->info()->totalRounds(); ++round) {
        // The 16 teams play 4 x 2 = 8 matches in each of the three group rounds. After that each
        // match takes two teams: 4 matches with eight teams left, then 2, then 1.
        const size_t matches = round <= 3 ? 8u : cup->info()->getTeamNumInRound(round) / 2u;
        auto results = CupSimulator::getMatchResults(round, *cup);
        ASSERT_EQ(results.size(), matches) << round;
        // Looks the first result up again by round and both teams. The loop starts at round 1, so
        // this call has to answer for group rounds as well.
        auto back = CupSimulator::getKnokoutResult(round, results[0].team1, results[0].team2, *cup);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->team1Goals, results[0].team1Goals);
    }
    EXPECT_FALSE(CupSimulator::getKnokoutResult(1, club, club, *cup).has_value());
}

}  // namespace
}  // namespace brv
