// The daily coin kick in the game's window: the coin-kick screen, a paid academy run in the real
// kick scene whose first shot goes through the bull's-eye into the goal, the lives lost one by
// one, and the result screen with the run's goals and coins, then the run going on. The screens
// are also drawn at 3:4 and 9:21. Screenshots academy_*. A logged error or a missing text
// ("UD-") fails.
#include <gtest/gtest.h>

#include <QThread>
#include <functional>
#include <string>

#include "AcademyWindowFixture.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/league/CoinKickView.hpp"

namespace brv {
namespace {

constexpr const char* kResult = "ArcadeResultView/Panel/";

class AcademyWindowTest : public test::AcademyWindowFixture {
protected:
    AcademyWindowTest() : AcademyWindowFixture("academy_") {}
    void open(QSize size) {
        ASSERT_NO_FATAL_FAILURE(openCareer("Iker Salcedo"));
        test::HubCareer::career().lastTrainTime = 0;  // the coin kick is ready
        openWindow(size, "brv-academy-window-settings.json", 1, true);
        LeagueSession::instance().isPracticeForCoinKick = false;
    }
    std::string shown(const std::string& path) {
        GameObject* label = engine->find(path);
        return label ? label->getComponent<UiText>()->text() : std::string();
    }
    void openCoinKick(const std::string& name) {
        ASSERT_NE(CoinKickView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("CoinKickView/Panel"));
        driver->frames(50);
        EXPECT_EQ(shown("CoinKickView/Panel/timeTxt"), "Ready!");
        shot("coinkick_" + name);
    }
};

TEST_F(AcademyWindowTest, APaidRunThroughItsLivesEndsOnTheResultScreenAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(open(QSize(540, 960)));
    const int coinsBefore = test::HubCareer::career().coin;
    ASSERT_NO_FATAL_FAILURE(openCoinKick("9x16"));
    ASSERT_TRUE(driver->tap("CoinKickView/Panel/playBtn"));
    ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames));
    EXPECT_GT(test::HubCareer::career().lastTrainTime, 0.0) << "a paid run stamps the day";

    // The first shot flies through the target into the empty goal.
    driver->frames(30);
    ASSERT_TRUE(BullEyes::instance && BullEyes::instance->visibleBullEye);
    shot("target");
    test::clearPitch();
    const glm::vec3 target = BullEyes::instance->visibleBullEye->transform().position();
    test::ballInPlay(target - glm::vec3(0.0f, 0.0f, 1.5f), {0.0f, 0.0f, 18.0f});
    ASSERT_TRUE(framesUntil([] { return GameSession::instance->isEnd; }, 120));
    EXPECT_TRUE(GameSession::instance->isWin());
    EXPECT_EQ(GameSession::goalNum, 2) << "the goal and the bull's-eye";
    EXPECT_EQ(GameSession::hitBullEyeNum, 1);

    // Three attempts lost: the lives run out.
    for (int life = 3; life >= 1; --life) {
        ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames)) << life;
        EXPECT_EQ(GameSession::instance->life(), life);
        driver->frames(10);
        EXPECT_EQ(shown("KickUI/arcadeTxt/txt"), "2");
        EXPECT_EQ(shown("KickUI/arcadeLife/txt"), "x" + std::to_string(life));
        if (life == 2) shot("run");
        test::ballInPlay(test::ballStart());
        GameSession::instance->setIsLose(true);
        ASSERT_TRUE(framesUntil([] { return GameSession::instance->isEnd; }, 60));
    }
    ASSERT_TRUE(driver->waitFor("ArcadeResultView/Panel", 10.0f));
    driver->frames(90);  // counted up and paid
    EXPECT_EQ(shown(std::string(kResult) + "top/scoreTxt"), "2");
    EXPECT_EQ(shown(std::string(kResult) + "coin/coinTxt"), "20");
    EXPECT_EQ(test::HubCareer::career().coin, coinsBefore + 20);
    EXPECT_EQ(test::HubCareer::career().bestTrainGoals, 2);
    shot("result_9x16");

    ASSERT_TRUE(driver->tap(std::string(kResult) + "btns/continueBtn"));
    ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames));
    EXPECT_EQ(GameSession::instance->life(), 3);
    EXPECT_EQ(GameSession::goalNum, 2);
}

TEST_F(AcademyWindowTest, TheScreensOnOtherShapes) {
    for (const auto& [size, name] :
         {std::pair{QSize(600, 800), "3x4"}, {QSize(450, 1050), "9x21"}}) {
        SCOPED_TRACE(name);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(open(size));
        ASSERT_NO_FATAL_FAILURE(openCoinKick(name));
        GameSession::goalNum = 33;
        ASSERT_NE(ArcadeResultView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("ArcadeResultView/Panel"));
        driver->frames(90);
        EXPECT_EQ(shown(std::string(kResult) + "coin/coinTxt"), "320");
        shot("result_" + std::string(name));
        LeagueSession::instance().isPracticeForCoinKick = true;
        if (GameObject* view = engine->find("ArcadeResultView")) engine->destroy(view);
        driver->frames(2);
        ASSERT_NE(ArcadeResultView::create(), nullptr);
        driver->frames(60);
        shot("practice_" + std::string(name));
        LeagueSession::instance().isPracticeForCoinKick = false;
        // A run from the title, with no career loaded, keeps no coins and says so.
        CookieForLeague::clearCurrentLeagueData();
        if (GameObject* view = engine->find("ArcadeResultView")) engine->destroy(view);
        driver->frames(2);
        ASSERT_NE(ArcadeResultView::create(), nullptr);
        driver->frames(60);
        EXPECT_EQ(shown(std::string(kResult) + "practiceHint"), LM::getText("arcadeNoCareerHint"));
        shot("nocareer_" + std::string(name));
    }
}

}  // namespace
}  // namespace brv
