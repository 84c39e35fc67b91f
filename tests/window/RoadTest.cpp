// The whole road of a career in the game's own window, by touch as a player plays it: the first
// start, a new career (nation, first contract, name, save slot), the hub, a league match, quitting,
// and the same career continued after the game starts again. Every screen on the way is saved as
// road_<nn>_<screen>.png, and a missing text ("UD-") or a logged error fails the test.
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

using test::kPlayer;
using test::kTitleFrames;

class RoadTest : public test::RoadFixture {};

TEST_F(RoadTest, ANewCareerIsPlayedQuitAndContinuedAfterARestart) {
    startGame();
    createCareer();
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, kPlayer);
    const int firstRound = CookieForLeague::currentLeagueData()->round;
    playMatch("league");
    atHub("hub_after_league");
    EXPECT_EQ(CookieForLeague::currentLeagueData()->round, firstRound + 1);
    int round = CookieForLeague::currentLeagueData()->round;
    quitToTitle();

    // The slots a second time in the run: they load the career.
    tap("StartPageView/Panel/btns/loadBtn");
    arrive("slots_load", "ChooseDataSlotView/Panel/slots/slot0");
    tap("ChooseDataSlotView/Panel/slots/slot0");
    atHub("hub_loaded");
    quitToTitle();

    restartGame();
    arrive("start_after_restart", "StartPageView/Panel/btns/continueBtn", kTitleFrames);
    GameObject* info = engine->find("StartPageView/Panel/btns/continueBtn/Panel/infoTxt");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->getComponent<UiText>()->text().find(kPlayer), std::string::npos);
    tap("StartPageView/Panel/btns/continueBtn");
    atHub("hub_continued");
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, kPlayer);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myTeam, clubId_);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->round, round);
}

}  // namespace
}  // namespace brv
