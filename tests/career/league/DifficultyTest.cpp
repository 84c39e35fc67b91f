// The difficulty ramps at the season's edges, and cup matches at the top difficulty.
#include <gtest/gtest.h>

#include "career/league/DifficultyUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"

namespace brv::test {
namespace {

// Puts a career in a league of difficulty 2, moves it to chosen seasons and rounds, and checks
// what the difficulty rules answer. The rules take no career as an argument: they read the current
// one, so it is registered before any question is asked. The match held by the league session
// counts as well, and a cup match there overrides the league's own difficulty.
class DifficultyTest : public testing::Test {
protected:
    DifficultyTest() {
        career->myLeagueIndex = "10000_2";  // difficulty 2 in the shipped world
        CookieForLeague::setCurrentLeagueData(career);
    }
    // Edits the object that was registered as current, so the next question sees the new season
    // and round without registering it again.
    void at(int season, int round) {
        career->season = season;
        career->round = round;
    }
    Engine engine;
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();
};

struct Ramp {
    int season, round, maxGoals, maxMoreGoals;
    bool wind, onlyNormal;
};

TEST_F(DifficultyTest, TheOpponentsCapsAndThePlainShotsFollowSeasonAndRound) {
    // The rows sit on both sides of the steps. In season 2 the goal cap goes from 1 in round 3 to
    // 2 in round 4; in season 3 it is 1 in round 3 and 4 by round 11; season 4 starts at 4. Only
    // the very first round has no wind and plain shots alone.
    for (const Ramp& c : {Ramp{1, 1, 0, 0, false, true}, Ramp{1, 11, 3, 2, true, false},
                          Ramp{2, 3, 1, 2, true, false}, Ramp{2, 4, 2, 3, true, false},
                          Ramp{3, 3, 1, 3, true, false}, Ramp{3, 11, 4, 3, true, false},
                          Ramp{4, 1, 4, 3, true, false}}) {
        at(c.season, c.round);
        EXPECT_EQ(DifficultyUtil::getEnemeyMaxGoals(), c.maxGoals) << c.season << "/" << c.round;
        EXPECT_EQ(DifficultyUtil::getEnemeyMaxMoreGoals(), c.maxMoreGoals)
            << c.season << "/" << c.round;
        EXPECT_EQ(DifficultyUtil::useWind(), c.wind) << c.season << "/" << c.round;
        EXPECT_EQ(DifficultyUtil::onlyNormalShoot(), c.onlyNormal) << c.season << "/" << c.round;
    }
}

TEST_F(DifficultyTest, TheFirstRoundIsTheKindest) {
    at(1, 1);
    EXPECT_TRUE(DifficultyUtil::noFriendForShoot());
    EXPECT_TRUE(DifficultyUtil::ballDontMoveInPass());
    EXPECT_EQ(DifficultyUtil::getPassDefenderNum(), 1);
    EXPECT_EQ(DifficultyUtil::getShootDefenderNum(), 1);
    EXPECT_EQ(DifficultyUtil::getDribbleDefenderNum(), 1);
    EXPECT_EQ(DifficultyUtil::getEaseShootTimes(1), 1);
    EXPECT_EQ(DifficultyUtil::bigBallSlow(), 1.0f);  // not in league kick mode
    // The kick mode is asked through a replaceable function. Making it answer true is what turns
    // the factor from 1.0 to 0.7, with season and round unchanged.
    DifficultyUtil::kickSceneInLeagueMode = [] { return true; };
    EXPECT_EQ(DifficultyUtil::bigBallSlow(), 0.7f);
}

TEST_F(DifficultyTest, ACupMatchPlaysAtTheTopDifficulty) {
    at(5, 20);
    EXPECT_EQ(DifficultyUtil::LeagueDifficulty(), 2);
    // The career stays at season 5, round 20; setting a cup match is enough to raise the
    // difficulty from 2 to 3.
    LeagueSession::instance().setEvo(EncounterVO{.team1 = 1, .team2 = 2, .cupID = 5});
    EXPECT_EQ(DifficultyUtil::LeagueDifficulty(), 3);
    EXPECT_EQ(DifficultyUtil::getEnemeyMaxMoreGoals(), 4);
    // The number of defenders may vary between calls, so twenty answers are held to the range 3 to
    // 5 instead of one value.
    for (int i = 0; i < 20; ++i) {
        const int n = DifficultyUtil::getShootDefenderNum();
        EXPECT_TRUE(n >= 3 && n <= 5) << n;
    }
}

struct MissCase {
    int miss, chances;
    bool league;
    float ratio;
};

// In a league match the ratio falls by 0.1 for each miss after the first and stops at 0.75, as
// nine misses show. In a cup match the number of chances matters too, and not just the share
// missed: 1 of 3 gives 0.7, but 3 of 9 gives 1.0.
TEST_F(DifficultyTest, MissesLowerTheOpponentsGoalRatio) {
    EncounterVO league{.leagueIndex = "10000_2"};
    EncounterVO cup{.cupID = 5};
    for (const MissCase& c :
         {MissCase{1, 5, true, 1.0f}, MissCase{2, 5, true, 0.9f}, MissCase{3, 5, true, 0.8f},
          MissCase{9, 5, true, 0.75f}, MissCase{1, 3, false, 0.7f}, MissCase{2, 3, false, 0.5f},
          MissCase{4, 9, false, 0.7f}, MissCase{3, 9, false, 1.0f}})
        EXPECT_EQ(
            DifficultyUtil::getGoalRatioByPlayerMiss(c.miss, c.chances, c.league ? league : cup),
            c.ratio)
            << c.miss << " of " << c.chances;
}

}  // namespace
}  // namespace brv::test
