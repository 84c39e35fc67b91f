// The whole road of a career in the game's own window, by touch as a player plays it: the first
// start, a new career (nation, first contract, name, save slot), the hub, a league match, quitting,
// and the same career continued after the game starts again. Every screen on the way is saved as
// road_<nn>_<screen>.png, and a missing text ("UD-") or a logged error fails the test.
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

using test::kPlayer;

constexpr int kCup = 6;  // a club cup of one-leg knockout rounds

class RoadTest : public test::RoadFixture {};

TEST_F(RoadTest, ANewCareerIsPlayedQuitAndContinuedAfterARestart) {
    startGame();
    createCareer();
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, kPlayer);
    const int firstRound = CookieForLeague::currentLeagueData()->round;
    playMatch("league");
    atHub("hub_after_league");
    EXPECT_EQ(CookieForLeague::currentLeagueData()->round, firstRound + 1);

    // A cup tie: the player scores only to draw level, so the tie goes to extra time (a goal
    // against him in the last minutes may still decide it; then the next round is tried).
    kicks_.result = [](const LevelDataCondition&, MatchSimulator& m) {
        return m.myTeamGoals() < m.opponentTeamGoals() ? test::goal() : test::miss();
    };
    for (int round = 4; round < 8 && !wentToExtraTime_; ++round) {
        playMatch("cup_round" + std::to_string(round), cupTie(kCup, round));
        atHub("hub_after_cup");
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(wentToExtraTime_) << "no cup tie went to extra time";

    // League matches until a level's skill points fall due; they are spent one by one.
    kicks_.result = [](const LevelDataCondition&, MatchSimulator&) { return test::goal(); };
    for (int match = 2; match < 12 && skillPointsSpent_ == 0; ++match) {
        playMatch("league" + std::to_string(match));
        atHub("hub_after_league" + std::to_string(match));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(skillPointsSpent_, 0) << "no skill points fell due";
    int round = CookieForLeague::currentLeagueData()->round;
    quitToTitle();

    // The slots a second time in the run: they load the career.
    tap("StartPageView/Panel/btns/loadBtn");
    arrive("slots_load", "ChooseDataSlotView/Panel/slots/slot0");
    tap("ChooseDataSlotView/Panel/slots/slot0");
    atHub("hub_loaded");
    quitToTitle();

    ASSERT_NO_FATAL_FAILURE(continueAfterRestart(kPlayer));
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myTeam, clubId_);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->round, round);
}

}  // namespace
}  // namespace brv
