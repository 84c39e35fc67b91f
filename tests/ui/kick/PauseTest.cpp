// The pause button and the pause screen over a real kick scene: the frozen scene carries on
// where it stopped, every way out sets the clock going again, and the leaving buttons act once.
#include <vector>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/BuiltKickScene.hpp"
#include "support/HubCareer.hpp"
#include "ui/kick/KickOverScreens.hpp"
#include "ui/kick/PauseView.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv::test {
namespace {

constexpr int kFirstLessons = 1;  // a challenge level with keeper and wall
constexpr int kOpenLevel = 6;     // the first challenge level past the lessons

// Where every figure and the ball stand, and the state each figure is in.
struct Snapshot {
    std::vector<glm::vec3> at;
    std::vector<const BaseAI*> states;
    glm::vec3 ballVelocity{0.0f};

    static Snapshot take(Engine& engine) {
        Snapshot s;
        GameObject* ball = KickSceneObjects::ball();
        s.at.push_back(ball->transform().position());
        s.ballVelocity = ball->getComponent<Rigidbody>()->velocity();
        for (BaseAI* ai : engine.findObjectsOfType<BaseAI>()) {
            s.at.push_back(ai->transform().position());
            s.states.push_back(ai->replaced() ? nullptr : ai);
        }
        return s;
    }
};

class PauseTest : public KickOverScreens {
protected:
    PauseView* pause() {
        EXPECT_TRUE(driver->tap("PauseBtn/btn"));
        driver->frames(1);
        return engine.findObjectOfType<PauseView>();
    }
};

// A shot in flight is paused for two seconds and resumed: nothing moved or changed state while
// paused, and the ball then lands where an unpaused shot lands.
TEST_F(PauseTest, APausedShotResumesWhereItStoppedAndFliesOnAsIfNeverStopped) {
    // The game time of the flight so far.
    double kicked = 0.0;
    auto shoot = [this, &kicked] {
        play(GameMode::CHALLANGE, kFirstLessons);
        ballInPlay(ballStart() + glm::vec3(0.0f, 0.3f, 0.0f), {1.5f, 6.0f, 18.0f});
        kicked = engine.clock().time;
        engine.runFrames(20);
    };
    shoot();
    engine.runFrames(25);
    const double flight = engine.clock().time - kicked;
    const glm::vec3 unpaused = KickSceneObjects::ball()->transform().position();

    shoot();
    ASSERT_NE(pause(), nullptr);
    EXPECT_EQ(timeScale(), 0.0f);
    const Snapshot before = Snapshot::take(engine);
    driver->frames(120);
    const Snapshot during = Snapshot::take(engine);
    ASSERT_EQ(during.at.size(), before.at.size());
    for (size_t i = 0; i < before.at.size(); ++i)
        EXPECT_EQ(during.at[i], before.at[i]) << "object " << i << " moved while paused";
    EXPECT_EQ(during.states, before.states) << "a figure changed state while paused";
    EXPECT_EQ(during.ballVelocity, before.ballVelocity);
    EXPECT_FALSE(session().isEnd);

    EXPECT_TRUE(driver->tap("PauseView/Panel/btns/resumeBtn"));
    EXPECT_EQ(timeScale(), 1.0f);
    while (engine.clock().time - kicked < flight - 1e-4) engine.step();
    const glm::vec3 resumed = KickSceneObjects::ball()->transform().position();
    EXPECT_NEAR(glm::distance(resumed, unpaused), 0.0f, 0.02f)
        << "after the same time of play the ball is where an unpaused one is";
    EXPECT_EQ(engine.findObjectOfType<PauseView>(), nullptr);
}

TEST_F(PauseTest, TheButtonPausesOnceAndOnlyWhereAPauseBelongs) {
    play(GameMode::CHALLANGE, kFirstLessons);
    ASSERT_NE(pause(), nullptr);
    engine.findObjectOfType<PauseBtn>()->onClick();  // a second tap while paused
    driver->frames(1);
    EXPECT_EQ(engine.findObjectsOfType<PauseView>().size(), 1u);
    EXPECT_TRUE(shown("PauseView/Panel/btns/skipBtn")) << "the lessons can be skipped";
    EXPECT_FALSE(shown("PauseView/Panel/btns/replayBtn"));
    driver->screenshot("pause_view_challenge");
    pressBack();
    EXPECT_EQ(timeScale(), 1.0f) << "the back key resumes";

    // Once the attempt is decided the button goes.
    session().isEnd = true;
    driver->frames(1);
    EXPECT_FALSE(shown("PauseBtn"));

    leagueCareer();
    LeagueLevelManager::generate(LevelDataCondition{});
    play(GameMode::LEAGUE, 1);
    EXPECT_FALSE(shown("PauseBtn")) << "a league kick";
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::isReplay = true;
    engine.loadScene("KickScene");
    driver->frames(3);
    EXPECT_FALSE(shown("PauseBtn")) << "a replay";
    GameSession::isReplay = false;
}

TEST_F(PauseTest, MainMenuAndRestartLeaveOnceBehindTheLoadingOverlay) {
    play(GameMode::CHALLANGE, kOpenLevel + 2);
    PauseView* view = pause();
    ASSERT_NE(view, nullptr);
    view->onMainMenu();
    view->onRetry();  // a second tap on another button while the screen goes
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_NE(StageLoading::instance(), nullptr);
    engine.runFor(PauseView::kMenuDelay + 0.1f);
    EXPECT_EQ(engine.activeScene(), "StartScene");

    // Restart plays the page of the level from its first level, in a fresh attempt.
    play(GameMode::CHALLANGE, kOpenLevel + 2);
    session().isPlayerNotShooted = false;
    view = pause();
    ASSERT_NE(view, nullptr);
    view->onRetry();
    engine.runFor(PauseView::kRetryDelay + 0.2f);
    driver->frames(3);
    ASSERT_TRUE(kickSceneReady(engine));
    EXPECT_EQ(GameSession::level(), kOpenLevel);
    EXPECT_EQ(GameSession::mode, GameMode::CHALLANGE);
    EXPECT_TRUE(session().isPlayerNotShooted);
    EXPECT_FALSE(session().isEnd);
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
}

TEST_F(PauseTest, SkippingTheLessonsForgetsTheCareerOnceAndOpensTheCareerScene) {
    HubCareer career(engine);
    play(GameMode::CHALLANGE, kFirstLessons);
    PauseView* view = pause();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(driver->tap("PauseView/Panel/btns/skipBtn"));
    view->onSkipTuto();  // the second tap of a double tap
    EXPECT_EQ(timeScale(), 1.0f);
    engine.runFor(0.2f);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(engine.activeScene(), "LeagueScene");
}

TEST_F(PauseTest, AnAcademyRunAsksBeforeLeavingAndStaysOnCancel) {
    for (bool practice : {true, false}) {
        LeagueSession::instance().isPracticeForCoinKick = practice;
        play(GameMode::ACADEMY, 1);
        EXPECT_TRUE(driver->tap("PauseBtn/btn"));
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(engine.findObjectOfType<PauseView>(), nullptr);
        ASSERT_TRUE(driver->waitFor("Alert/Panel"));
        EXPECT_EQ(text("Alert/Panel/Text"),
                  LM::getText(practice ? "quitConfirmAlert" : "leaveTrainAlert"));
        if (practice) {
            Alert::instance()->onCancel();
            EXPECT_EQ(timeScale(), 1.0f);
            EXPECT_EQ(engine.activeScene(), "KickScene");
        } else {
            Alert::instance()->onOk();
            EXPECT_EQ(timeScale(), 1.0f);
            driver->frames(2);
            EXPECT_EQ(engine.activeScene(), "LeagueScene");
        }
    }
    LeagueSession::instance().isPracticeForCoinKick = false;
}

TEST(PauseAndRewindTexts, EveryTextOfTheScreensExistsInEveryLanguage) {
    for (int lang = 1; lang <= 5; ++lang) {
        LM::CURRENT_LANG(lang);
        for (const char* key :
             {"pauseTitle", "pauseResume", "pauseRestart", "pauseSkipTuto", "pauseMainMenu",
              "quitConfirmAlert", "leaveTrainAlert", "rewindTitle", "rewindDesc", "rewindUse",
              "rewindFree", "rewindGemsLeft", "rewindAdsTitle", "rewindAdsDesc", "rewindAdsWatch",
              "gtCancel", "gtNoGems"})
            EXPECT_NE(LM::getText(key).rfind("UD-", 0), 0u) << key << " in language " << lang;
    }
    LM::CURRENT_LANG(1);
}

}  // namespace
}  // namespace brv::test
