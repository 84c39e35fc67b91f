// The rules of the game-services screens in the real toolkit (offscreen): a post answered after
// its screen has gone opens nothing but still tells the player; a failed post is red; without
// services an action only says so; the sign-in button marker, the scores hint, the offer that
// moves on by itself, and the coin kick's board and post that wait for a signed-in player.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "data/career/RoundRecords.hpp"
#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/academy/CoinKickLeaderboard.hpp"
#include "ui/league/ConnectGPlayAlert.hpp"
#include "ui/league/ConnectGPlayView.hpp"
#include "ui/league/ConnectGPlayWait.hpp"
#include "ui/league/HideWhenGPlayReady.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/SubmitScoreView.hpp"
#include "ui/league/SumbitScoreHint.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

// Taps through the game-services screens and checks what reached the platform.
// ReportedAchievements::install() puts a recording platform in place: posts land in scores, opened
// boards in leaderboardScreens, and a score answer can be made to fail or be held back. A test
// that installs none runs without services. Sign-in is played in two steps, first the signedIn_
// flag and then OnConnectSuccessHandler, so the state is already true when the listeners run.
constexpr const char* kGoals = "SubmitScoreView/Panel/rows/goalBtn";

// The screen a coin-kick action is made on.
class StandInScreen : public Component {};

class GameServicesScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The engine belongs to a base class, so it exists before careerFile is built on it and
    // outlives it. The language is set before a screen opens, so that shown texts match
    // LM::getText in the checks.
    GameServicesScreensTest() : careerFile(engine) { LM::CURRENT_LANG(1); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // Uses EXPECT because ASSERT needs a function that returns void; a failed opening is reported
    // here and the test runs on.
    SubmitScoreView* openScores() {
        SubmitScoreView* view = SubmitScoreView::create();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitFor("SubmitScoreView/Panel"));
        driver->frames(2);
        return view;
    }
    std::vector<GameHint*> toasts() const { return engine.findObjectsOfType<GameHint>(); }

    HubCareer careerFile;
};

TEST_F(GameServicesScreensTest, APostAnsweredAfterItsScreenHasGoneOnlyTellsThePlayer) {
    ReportedAchievements& platform = ReportedAchievements::install();
    // Must be set before the tap: the post's answer is then kept in heldScoreAnswers until the
    // test calls it.
    platform.holdScoreAnswers = true;
    openScores();
    ASSERT_TRUE(driver->tap(kGoals));
    driver->frames(1);
    EXPECT_TRUE(shownAt(engine, SubmitScoreView::kLoading));
    ASSERT_TRUE(driver->tap("SubmitScoreView/Panel/top/closeBtn"));
    driver->frames(2);
    EXPECT_EQ(engine.find("SubmitScoreView"), nullptr);
    // Stops the test here if no answer is held, since the next line indexes the list.
    ASSERT_EQ(platform.heldScoreAnswers.size(), 1u);
    platform.heldScoreAnswers[0](true);
    driver->frames(2);
    EXPECT_TRUE(platform.leaderboardScreens.empty()) << "no board for a screen that has gone";
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("scoreUploadSucess"));
}

TEST_F(GameServicesScreensTest, AFailedPostIsRedAndStillOpensTheBoard) {
    ReportedAchievements& platform = ReportedAchievements::install();
    platform.scoresSucceed = false;
    openScores();
    ASSERT_TRUE(driver->tap("SubmitScoreView/Panel/rows/valueBtn"));
    driver->frames(2);
    ASSERT_EQ(platform.scores.size(), 1u);
    EXPECT_EQ(platform.scores[0].first, GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE());
    // The board opens although the post was refused.
    EXPECT_EQ(platform.leaderboardScreens,
              std::vector<std::string>{GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE()});
    EXPECT_FALSE(shownAt(engine, SubmitScoreView::kLoading));
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("scoreUploadFail"));
    EXPECT_EQ(toasts()[0]->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(GameServicesScreensTest, WithoutServicesAnActionOnlySaysSo) {
    openScores();
    // Starts before the taps so that both warnings are caught.
    LogCapture log;
    ASSERT_TRUE(driver->tap(kGoals));
    ASSERT_TRUE(driver->tap("SubmitScoreView/Panel/achievementBtn"));
    driver->frames(2);
    // Two equal entries, one for each tap.
    EXPECT_EQ(log.warnings, std::vector<std::string>(2, "Google play service is not exists"));
    EXPECT_FALSE(shownAt(engine, SubmitScoreView::kLoading));
    EXPECT_TRUE(engine.findObjectsOfType<ConnectGPlayAlert>().empty());
    // Thousands are grouped by commas: 1250000 gives three groups, 999 needs no comma, and zero
    // still prints a digit.
    EXPECT_EQ(SubmitScoreView::marketValueText(1250000), "€1,250,000");
    EXPECT_EQ(SubmitScoreView::marketValueText(999), "€999");
    EXPECT_EQ(SubmitScoreView::marketValueText(0), "€0");
}

TEST_F(GameServicesScreensTest, TheSignInMarkerHidesItsButtonOnceSignedIn) {
    // Each call adds another object with the same name, so the test keeps a handle to it instead
    // of looking it up by path. The two frames let the component act before the first check.
    auto marked = [&] {
        GameObject* button = engine.createObject("signInButton");
        button->addComponent<HideWhenGPlayReady>();
        driver->frames(2);
        return Handle<GameObject>(button);
    };
    Handle<GameObject> none = marked();
    EXPECT_FALSE(none->activeSelf()) << "no services: nothing to sign in to";

    ReportedAchievements& platform = ReportedAchievements::install(false);
    // Leaves sign-in requests unanswered, so the player stays signed out until the test changes
    // the flag.
    platform.answersSignIn = false;
    driver->frames(2);
    Handle<GameObject> waiting = marked();
    EXPECT_TRUE(waiting->activeSelf());
    platform.signedIn_ = true;
    GPlayService::instance()->OnConnectSuccessHandler.emit();
    // No frame runs between the signal and this check, so the button has to hide within the signal
    // itself.
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_FALSE(marked()->activeSelf()) << "signed in already";
}

TEST_F(GameServicesScreensTest, TheScoresHintWaitsForSomethingToPostAndGoesOnceTapped) {
    // In the first season a goal is needed before the hint shows; from the second season it shows
    // even with no goals. A tap silences it whatever the score, as the last row has it.
    struct Case {
        int season, goals;
        bool tapped, wanted;
    } cases[] = {
        {1, 0, false, false}, {1, 3, false, true}, {2, 0, false, true}, {3, 9, true, false}};
    for (const Case& c : cases) {
        career().season = c.season;
        RoundRecords r;
        r.myTeam = career().myTeam;
        r.opponentTeam = r.myTeam + 1;
        r.playerGoals = c.goals;
        career().records = {r};
        // The flag stays set for the rows that follow, so a tapped row has to come last in the
        // table.
        if (c.tapped) Cookie::setSubmitScoreHint(true);
        EXPECT_EQ(SumbitScoreHint::wanted(), c.wanted) << c.season << " " << c.goals;
    }
    // Clears the flag so that it does not carry over from this test.
    Cookie::setSubmitScoreHint(false);
}

TEST_F(GameServicesScreensTest, TheOfferMovesOnAtOnceForASignedInPlayer) {
    ReportedAchievements::install();
    // With the default install the player is already signed in, so create() returns null and the
    // league's main view is opened instead.
    EXPECT_EQ(ConnectGPlayView::create(), nullptr) << "not even a frame of the offer";
    driver->frames(3);
    EXPECT_TRUE(engine.findObjectsOfType<ConnectGPlayView>().empty());
    EXPECT_EQ(engine.findObjectsOfType<LeagueMainView>().size(), 1u);
}

TEST_F(GameServicesScreensTest, TheCoinKickBoardAndPostWaitForASignedInPlayer) {
    ReportedAchievements& platform = ReportedAchievements::install(false);
    platform.answersSignIn = false;
    driver->frames(2);
    GameObject* holder = engine.createObject("screen");
    auto* screen = holder->addComponent<StandInScreen>();
    // Shared by the board and the post, so one sign-in ends the waiting of both.
    ConnectGPlayWait wait;
    CoinKickLeaderboard::show(*screen, wait);
    EXPECT_FALSE(CoinKickLeaderboard::upload(*screen, wait, 7));
    driver->frames(2);
    EXPECT_TRUE(wait.waiting());
    // One alert for each of the two refused calls.
    EXPECT_EQ(engine.findObjectsOfType<ConnectGPlayAlert>().size(), 2u);
    EXPECT_TRUE(platform.scores.empty());
    EXPECT_TRUE(platform.leaderboardScreens.empty());

    platform.signedIn_ = true;
    GPlayService::instance()->OnConnectSuccessHandler.emit();
    EXPECT_FALSE(wait.waiting());
    CoinKickLeaderboard::show(*screen, wait);
    EXPECT_TRUE(CoinKickLeaderboard::upload(*screen, wait, 7));
    const std::string board = GPlayService::LEADERBOARD_ID_FOR_COIN_KICK();
    EXPECT_EQ(platform.leaderboardScreens, std::vector<std::string>{board});
    // Exactly one post and one board: the two calls refused before sign-in are not replayed by it,
    // or each list would hold two entries. The extra brackets keep the commas of the type from
    // splitting the macro's arguments.
    EXPECT_EQ(platform.scores, (std::vector<std::pair<std::string, int64_t>>{{board, 7}}));
}

}  // namespace
}  // namespace brv::test
