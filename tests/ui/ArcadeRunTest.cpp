// An academy run as the referee plays it, without a window: goals move it on and count (the
// bull's-eye one more), the new-record banner shows once, on the goal that first passes the
// career's best, each failure costs a life, and the last one opens the result screen, which keeps
// the best and pays the coins of a paid run after a second, or nothing for practice or for a run
// with no career loaded. A score post that failed may be sent again; one that went through may
// not.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/academy/NewRecordView.hpp"

namespace brv::test {
namespace {

// The game's academy screens, logged by name as they open.
struct ArcadeScreens final : KickSceneScreens {
    // Holds a reference to the fixture's list, so a test can read which screens the referee opened
    // and in what order.
    explicit ArcadeScreens(std::vector<std::string>& log) : log_(log) {}
    // The real view is opened as well as logged, so its own effects on the career take place
    // during the run.
    void openNewRecord() override {
        log_.push_back("newRecord");
        NewRecordView::create();
    }
    void openArcadeResult() override {
        log_.push_back("arcadeResult");
        ArcadeResultView::create();
    }
    std::vector<std::string>& log_;
};

class ArcadeRunTest : private OffscreenToolkit, public QtWindowTest {
protected:
    ArcadeRunTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        defineKickScenes(engine);
        KickSceneScreens::install(std::make_unique<ArcadeScreens>(screens));
    }
    ~ArcadeRunTest() override { SaveLeagueThread::finishAll(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // Starts a run from clean counters and returns once its first attempt can be played. The
    // practice flag is set before the run begins.
    void startRun(bool practice) {
        LeagueSession::instance().isPracticeForCoinKick = practice;
        KickSceneEntry::beginRun(GameMode::ACADEMY, 1);
        // These are static and outlive a scene, so goals or a banner already shown in an earlier
        // run would otherwise carry over.
        GameSession::goalNum = 0;
        GameSession::hitBullEyeNum = 0;
        GameSession::shownArcadeNewRecord = false;
        engine.loadScene("KickScene");
        nextAttempt();
    }
    // Waits up to 600 frames for an attempt that is ready and undecided; the session is asked only
    // once the scene is ready. A fatal assertion leaves only the helper it is in, so callers wrap
    // these helpers in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void nextAttempt() {
        for (int i = 0; i < 600 && !(kickSceneReady(engine) && !session().isEnd); ++i)
            driver->frames(1);
        ASSERT_TRUE(kickSceneReady(engine));
        driver->frames(3);
    }
    // The ball straight through the shown target into the empty goal.
    void scoreThroughTarget() {
        clearPitch();
        ASSERT_TRUE(BullEyes::instance && BullEyes::instance->visibleBullEye);
        const glm::vec3 at = BullEyes::instance->visibleBullEye->transform().position();
        // The ball starts 1.5 in front of the target and flies at 18 towards it, so it arrives
        // after roughly 0.08 seconds.
        ballInPlay(at - glm::vec3(0.0f, 0.0f, 1.5f), {0.0f, 0.0f, 18.0f});
        end();
    }
    // Forces the verdict with the ball in play and no target hit, so a win is worth exactly one
    // goal.
    void decide(bool win) {
        ballInPlay(ballStart());
        if (win)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        end();
    }
    // Waits for the verdict, then runs another 2.5 seconds so that the referee can open its
    // screens before the test reads the list.
    void end() {
        for (int i = 0; i < 300 && !session().isEnd; ++i) driver->frames(1);
        ASSERT_TRUE(session().isEnd);
        engine.runFor(2.5f);
        driver->frames(2);
    }
    // A missing label gives an empty text, so a comparison fails with a message instead of a
    // crash.
    static std::string text(const char* path) {
        GameObject* o = Engine::current().find(std::string("ArcadeResultView/Panel/") + path);
        auto* label = o ? o->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Takes hidden parents into account, and a missing object counts as not shown.
    static bool shown(const char* path) {
        GameObject* o = Engine::current().find(std::string("ArcadeResultView/Panel/") + path);
        return o && o->activeInHierarchy();
    }

    HubCareer careerFile;
    std::vector<std::string> screens;
};

TEST_F(ArcadeRunTest, APaidRunCountsItsGoalsShowsTheRecordOnceAndPaysAtTheEnd) {
    career().bestTrainGoals = 2;
    const int coins = career().coin;
    ASSERT_NO_FATAL_FAILURE(startRun(false));
    ASSERT_NO_FATAL_FAILURE(scoreThroughTarget());  // goals 2: equal to the best, no banner
    EXPECT_EQ(GameSession::goalNum, 2);
    EXPECT_TRUE(screens.empty());
    // Goal 3 is the first to pass the best of 2 and brings the banner; goal 4 passes it as well
    // but must stay quiet.
    for (int goal = 3; goal <= 4; ++goal) {
        ASSERT_NO_FATAL_FAILURE(nextAttempt());
        ASSERT_NO_FATAL_FAILURE(decide(true));
    }
    // The level counts successful attempts, not goals: starting from 1, three successes make 4.
    // The goal count is also 4, but as 2 + 1 + 1, with the bull's-eye.
    EXPECT_EQ(GameSession::level(), 4);
    EXPECT_EQ(screens, std::vector<std::string>{"newRecord"}) << "once, on the third goal";
    // The lives read 3, 2 and 1 before each failure, and the third failure ends the run.
    for (int life = 3; life >= 1; --life) {
        ASSERT_NO_FATAL_FAILURE(nextAttempt());
        EXPECT_EQ(session().life(), life);
        ASSERT_NO_FATAL_FAILURE(decide(false));
    }
    ASSERT_EQ(screens.back(), "arcadeResult");
    // Runs past the one-second delay before the coins are paid.
    engine.runFor(1.5f);
    driver->frames(2);
    EXPECT_EQ(text("top/scoreTxt"), "4");
    // Ten coins a goal: 4 goals pay 40.
    EXPECT_EQ(text("coin/coinTxt"), "40");
    EXPECT_EQ(career().coin, coins + 40);
    EXPECT_EQ(career().bestTrainGoals, 4);
    EXPECT_TRUE(shown("btns/uploadBtn"));
    EXPECT_FALSE(shown("practiceHint"));
}

TEST_F(ArcadeRunTest, PracticeKeepsTheBestButPaysNothing) {
    // With no best to beat, the first goal raises the record from 0 to 1 without a banner.
    career().bestTrainGoals = 0;
    const int coins = career().coin;
    ASSERT_NO_FATAL_FAILURE(startRun(true));
    ASSERT_NO_FATAL_FAILURE(decide(true));
    EXPECT_TRUE(screens.empty()) << "a first best shows no banner";
    for (int life = 3; life >= 1; --life) {
        ASSERT_NO_FATAL_FAILURE(nextAttempt());
        ASSERT_NO_FATAL_FAILURE(decide(false));
    }
    ASSERT_EQ(screens, std::vector<std::string>{"arcadeResult"});
    engine.runFor(1.5f);
    EXPECT_EQ(career().coin, coins);
    // Practice withholds the coins only; the record is still kept.
    EXPECT_EQ(career().bestTrainGoals, 1);
    EXPECT_FALSE(shown("coin"));
    EXPECT_TRUE(shown("practiceHint"));
}

TEST_F(ArcadeRunTest, ARunFromTheTitleWithNoCareerPaysNothingAndSaysWhy) {
    // Cleared before the run starts, so the whole run is played without a career.
    CookieForLeague::clearCurrentLeagueData();
    ASSERT_NO_FATAL_FAILURE(startRun(false));
    // While a capture is active, the listener in the test entry does not fail the test on a logged
    // error, so the errors have to be checked explicitly at the end.
    LogCapture logged;
    for (int life = 3; life >= 1; --life) {
        ASSERT_NO_FATAL_FAILURE(decide(false));
        // After the last life no further attempt comes, so waiting for one would fail.
        if (life > 1) {
            ASSERT_NO_FATAL_FAILURE(nextAttempt());
        }
    }
    ASSERT_EQ(screens, std::vector<std::string>{"arcadeResult"});
    engine.runFor(1.5f);
    EXPECT_FALSE(shown("coin")) << "no coins, and no advert for more";
    EXPECT_TRUE(shown("practiceHint"));
    // The practice hint's label is reused here with a text that gives the missing career as the
    // reason.
    EXPECT_EQ(text("practiceHint"), LM::getText("arcadeNoCareerHint"));
    EXPECT_TRUE(logged.errors.empty()) << logged.errors.front();
}

TEST_F(ArcadeRunTest, ARunWithoutGoalsHidesTheUploadAndLeavingEarlyStillPays) {
    ASSERT_NO_FATAL_FAILURE(startRun(false));
    const int coins = career().coin;
    // Opens the result directly with a set number of goals, without playing them.
    GameSession::goalNum = 0;
    ASSERT_NE(ArcadeResultView::create(), nullptr);
    driver->frames(2);
    EXPECT_FALSE(shown("btns/uploadBtn"));
    EXPECT_EQ(text("coin/coinTxt"), "0");
    // The first result has to go before the next one opens, so that only one view exists when the
    // payment is checked.
    for (auto* view : engine.findObjectsOfType<ArcadeResultView>())
        engine.destroy(&view->gameObject());
    driver->frames(2);

    GameSession::goalNum = 31;
    ASSERT_NE(ArcadeResultView::create(), nullptr);
    // Two frames are far less than the second the payment waits for, so the view is destroyed
    // while it is still owed.
    driver->frames(2);
    for (auto* view : engine.findObjectsOfType<ArcadeResultView>())
        engine.destroy(&view->gameObject());
    driver->frames(2);
    // 31 goals at ten coins each. The exact sum also shows that the view without goals added
    // nothing and that the second one paid once.
    EXPECT_EQ(career().coin, coins + 310) << "leaving before the payment was due pays all the same";
}

TEST_F(ArcadeRunTest, AFailedScorePostMayBeSentAgainAndASentOneMayNot) {
    ReportedAchievements& platform = ReportedAchievements::install();
    // The first post is made to fail, while the platform still records it.
    platform.scoresSucceed = false;
    LeagueSession::instance().isPracticeForCoinKick = true;  // nothing to pay
    GameSession::goalNum = 5;
    ASSERT_NE(ArcadeResultView::create(), nullptr);
    engine.runFor(1.5f);  // the panel has zoomed in and takes taps
    driver->frames(2);
    // Looks the button up again on each call, and gives null if it is not there.
    const auto upload = [] {
        GameObject* o = Engine::current().find("ArcadeResultView/Panel/btns/uploadBtn");
        return o ? o->getComponent<UiButton>() : nullptr;
    };
    ASSERT_NE(upload(), nullptr);
    ASSERT_TRUE(driver->tap("ArcadeResultView/Panel/btns/uploadBtn"));
    driver->frames(1);
    EXPECT_TRUE(upload()->interactable()) << "the post failed";

    platform.scoresSucceed = true;
    ASSERT_TRUE(driver->tap("ArcadeResultView/Panel/btns/uploadBtn"));
    driver->frames(1);
    // A successful post disables the button, which is what prevents a second entry.
    EXPECT_FALSE(upload()->interactable());
    const std::string board = GPlayService::LEADERBOARD_ID_FOR_COIN_KICK();
    // Both attempts are recorded, with the same board and the same 5 goals: the retry sends the
    // score unchanged.
    EXPECT_EQ(platform.scores,
              (std::vector<std::pair<std::string, int64_t>>{{board, 5}, {board, 5}}));
}

}  // namespace
}  // namespace brv::test
