// The rewind offers over a lost kick of a real scene: paying once for a second go at the same
// kick or at the academy run's level, the countdown that ends the attempt, the offer that never
// shows when rewinds are out of reach, the way to the shop when gems are short, and the advert
// rewind with a reward, without one, and with one that comes too late; an academy run played
// with no career has no gems to pay with.
#include <functional>
#include <memory>
#include <vector>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/setup/InitScene.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedAdNetwork.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/kick/KickOverScreens.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

// Above 1, so a rewind that dropped the run back to the first level would fail the level checks.
constexpr int kAcademyLevel = 3;

// Sets up a lost kick under a career and records what each offer answers, so the tests can check
// gems, rewinds made and answers together.
class RewindTest : public KickOverScreens {
protected:
    // The rewind count is static and outlives both scene and test; one left over would change the
    // next test's price, so it is cleared on the way in and out.
    RewindTest() : careerFile(engine) { GameSession::retryTime = 0; }
    ~RewindTest() override { GameSession::retryTime = 0; }

    static LeagueStatusVO& career() { return HubCareer::career(); }

    // A lost league kick of a career at the season and round with the gems and rewinds made.
    void lostLeagueKick(int season, int round, int gems, int retries) {
        // The career and the rewind count are in place before the level is generated and the scene
        // starts. The loss comes last, because a freshly loaded kick starts as not lost.
        career().season = season;
        career().round = round;
        career().gems = gems;
        GameSession::retryTime = retries;
        LeagueLevelManager::generate(LevelDataCondition{});
        play(GameMode::LEAGUE);
        session().setIsLose(true);
    }
    RewindView* offer() {
        // The callback gets true for a rewind and false for giving up. Every call is appended, so
        // a double answer shows as a second entry and an offer still open leaves the list empty.
        RewindView* view = RewindView::create([this](bool rewound) { answers.push_back(rewound); });
        EXPECT_NE(view, nullptr);
        driver->frames(2);
        return view;
    }
    // Frames until the condition holds; the game seconds it took, or -1 after limit seconds.
    double secondsUntil(const std::function<bool()>& met, double limit = 5.0) {
        // Measured on the game clock, not in real time. The limit keeps a condition that never
        // holds from hanging the test, and the -1 then fails the caller's range check.
        const double from = engine.clock().time;
        while (!met()) {
            if (engine.clock().time - from > limit) return -1.0;
            engine.step();
        }
        return engine.clock().time - from;
    }
    bool kickReloaded() {
        // The frames give the scene time to load. Checking that the kick is no longer lost tells a
        // fresh attempt from the old one still standing.
        driver->frames(3);
        return kickSceneReady(engine) && !session().isLose();
    }

    HubCareer careerFile;
    std::vector<bool> answers;
};

TEST_F(RewindTest, ARewindPaysOnceAndPlaysTheSameLeagueKickAgain) {
    lostLeagueKick(2, 5, 10, 0);
    // Read before the rewind, to compare with what the reloaded scene plays.
    const auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    RewindView* view = offer();
    EXPECT_EQ(text("RewindView/Panel/btns/useBtn/price/costObj/costTxt"), "1");
    EXPECT_FALSE(shown("RewindView/Panel/btns/useBtn/price/freeObj"));
    EXPECT_EQ(text("RewindView/Panel/gems/leftTxt"), "10");
    driver->screenshot("rewind_view_priced");

    view->onRewind();
    view->onRewind();  // both taps of a double tap land before the screen goes
    // The second tap must change nothing: had it counted, it would have cost 2 more at one rewind
    // made and left 7 gems.
    EXPECT_EQ(career().gems, 9);
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    engine.runFor(0.2f);
    ASSERT_TRUE(kickReloaded());
    EXPECT_EQ(LevelManager::instance().getDataByLevel(GameSession::level()), level)
        << "the same situation from its start";
    EXPECT_EQ(RewindView::instance(), nullptr);

    // The next rewind of the kick costs one gem more.
    session().setIsLose(true);
    // The rewind count has survived the reload, which is why the second-season price is now 2.
    offer();
    EXPECT_EQ(text("RewindView/Panel/btns/useBtn/price/costObj/costTxt"), "2");
    EXPECT_EQ(text("RewindView/Panel/gems/leftTxt"), "9");
}

TEST_F(RewindTest, TheCountdownTicksThenEndsTheAttemptThroughTheReferee) {
    lostLeagueKick(1, 2, 0, 0);
    RewindView* view = offer();
    EXPECT_TRUE(shown("RewindView/Panel/btns/useBtn/price/freeObj")) << "early rounds are free";
    EXPECT_FALSE(shown("RewindView/Panel/btns/useBtn/price/costObj"));
    std::vector<float> ticks;
    // The view can go before the referee shows the result, so the polling checks this handle at
    // each step instead of using the raw pointer.
    Handle<RewindView> alive(view);
    const double ended = secondsUntil([&] {
        // Polled at every step, but a time is stored only when it differs from the last one,
        // giving one entry per tick; 0 means no tick yet.
        if (alive && alive->didaTime > 0.0f && (ticks.empty() || ticks.back() != alive->didaTime))
            ticks.push_back(alive->didaTime);
        return referee().resultShown;
    });
    // The two frames that `offer()` ran before timing began fall within the tolerance.
    EXPECT_NEAR(ended, RewindView::kFirstDelay + 1.5, 0.1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(GameSession::retryTime, 0);
    // Without enough ticks the loop below would have nothing to compare and would pass.
    ASSERT_GE(ticks.size(), 5u);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], RewindView::kTickInterval - 1e-4f);
    driver->frames(1);
    EXPECT_EQ(RewindView::instance(), nullptr);
}

TEST_F(RewindTest, RewindsOutOfReachShowNothingAndGiveUpAfterAShortWait) {
    struct Case {
        const char* name;
        int round, gems, retries;
    };
    for (const Case& c : {Case{"five free rewinds made", 2, 100, 5},
                          Case{"a price of 3 for a career of 25 gems", 8, 25, 5}}) {
        // In the second case 25 gems would pay the price of 3, so it is the give-up rule that
        // hides the offer, not a lack of gems.
        lostLeagueKick(1, c.round, c.gems, c.retries);
        offer();
        EXPECT_FALSE(shown("RewindView/Panel")) << c.name;
        // The view exists although its panel stays hidden, and it still has to end the attempt by
        // itself.
        const double ended = secondsUntil([] { return referee().resultShown; });
        EXPECT_NEAR(ended, 0.9, 0.05) << c.name;
        // The answers of both cases collect in one list, so the latest is the one to check.
        EXPECT_EQ(answers.back(), false);
        EXPECT_EQ(career().gems, c.gems);
    }
}

TEST_F(RewindTest, ShortOfGemsTheOfferWaitsBehindTheShopAndRunsAgainAfterIt) {
    lostLeagueKick(2, 5, 0, 0);
    RewindView* view = offer();
    // The price is 1 and the career has 0 gems: the tap must neither count a rewind nor answer the
    // offer.
    EXPECT_TRUE(driver->tap("RewindView/Panel/btns/useBtn"));
    driver->frames(2);
    EXPECT_EQ(GameSession::retryTime, 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(shown("GameHint/Panel")) << "no shop can open yet: the player is told why";

    // Fetched while the camera is still active, to watch it go off and on. The shop is played by
    // raising its show and hide signals by hand.
    ACam* cam = InitScene::instance->enableCam();
    LeagueSession::instance().onItemViewShow.emit();
    EXPECT_FALSE(shown("RewindView/Panel"));
    EXPECT_FALSE(cam->gameObject().activeSelf()) << "the shop covers the kick";
    engine.runFor(4.0f);
    EXPECT_FALSE(referee().resultShown) << "the countdown waits for the shop";
    // A bar still at 0 shows that time spent in the shop is not counted.
    EXPECT_FLOAT_EQ(view->barValue(), 0.0f);

    career().gems = 5;  // bought in the shop
    LeagueSession::instance().onItemViewHide.emit();
    EXPECT_TRUE(shown("RewindView/Panel"));
    EXPECT_TRUE(cam->gameObject().activeSelf());
    EXPECT_EQ(text("RewindView/Panel/gems/leftTxt"), "5");
    // 0.9 seconds stops just short of the one-second wait; the next 0.5 goes past it.
    engine.runFor(0.9f);
    EXPECT_FLOAT_EQ(view->barValue(), 0.0f) << "a second before the bar runs again";
    engine.runFor(0.5f);
    EXPECT_GT(view->barValue(), 0.0f);
    view->onRewind();
    EXPECT_EQ(career().gems, 4);
    EXPECT_EQ(GameSession::retryTime, 1);
}

TEST_F(RewindTest, AnAcademyRewindFillsTheLivesAndKeepsTheRunAtItsLevel) {
    career().gems = 5;
    // Goals of the run so far, set before the scene loads; the rewind must carry them through the
    // reload.
    GameSession::goalNum = 2;
    play(GameMode::ACADEMY, kAcademyLevel);
    session().setLife(0);
    int lifeCalls = 0;
    // Registered after the lives were set to 0, so only the refill by the rewind is counted.
    session().onLifeChangeHander.push_back([&lifeCalls] { ++lifeCalls; });
    offer()->onRewind();
    EXPECT_EQ(career().gems, 4);
    // The lives are full at once, before the reload, and are checked again in the reloaded scene.
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
    EXPECT_EQ(lifeCalls, 1) << "the lives panel hears of it";
    ASSERT_TRUE(kickReloaded());
    EXPECT_EQ(GameSession::level(), kAcademyLevel);
    EXPECT_EQ(GameSession::goalNum, 2);
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
}

TEST_F(RewindTest, AnAcademyRunFromTheTitleWithNoCareerHasNoGemsToRewindWith) {
    // The fixture has already made a career, so it is cleared before the scene loads.
    CookieForLeague::clearCurrentLeagueData();
    play(GameMode::ACADEMY, kAcademyLevel);
    session().setLife(0);
    // Capturing starts just before the offer, so errors logged while loading the scene do not
    // count.
    LogCapture logged;
    RewindView* view = offer();
    EXPECT_EQ(view->leftGems(), 0);
    view->onRewind();
    EXPECT_TRUE(answers.empty()) << "no rewind without the gems for it";
    driver->frames(3);
    // The message is evaluated only when the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(logged.errors.empty()) << logged.errors.front();
}

TEST_F(RewindTest, TheAdvertRewindWaitsForItsRewardAndIgnoresOneThatComesTooLate) {
    // Loses the last life with a real shot sent wide, then waits for whichever comes first, the
    // advert offer or the referee's result. Returns null when there is no offer.
    auto loseLastLife = [this] {
        play(GameMode::ACADEMY, kAcademyLevel);
        session().setLife(1);
        ballInPlay(ballStart() + glm::vec3(0.0f, 0.3f, 0.0f), {14.0f, 2.0f, 10.0f});
        secondsUntil([] { return RewindByAdsView::instance() || referee().resultShown; }, 8.0);
        driver->frames(2);
        return RewindByAdsView::instance();
    };
    // This flag lives on the shared session, so it holds for every run below until the test turns
    // it off.
    LeagueSession::instance().isPracticeForCoinKick = true;
    EXPECT_EQ(loseLastLife(), nullptr) << "no advert ready: the practice run ends";

    // Installed only after the first run, which needs to find no advert ready.
    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    RewindByAdsView* view = loseLastLife();
    ASSERT_NE(view, nullptr) << "the lost practice run offers an advert";
    driver->screenshot("rewind_by_ads_view");
    ads.rewardedReady = false;  // the advert has gone stale: the button does nothing
    // Readiness is checked again at the tap, not only when the offer opens.
    view->tryAgainForAcademy();
    EXPECT_EQ(ads.rewardedShows, 0);
    engine.runFor(0.3f);
    EXPECT_GT(view->barValue(), 0.0f) << "the countdown runs on";
    ads.rewardedReady = true;
    EXPECT_TRUE(driver->tap("RewindByAdsView/Panel/btns/adsBtn"));
    view->tryAgainForAcademy();  // a second tap plays no second advert
    ASSERT_EQ(ads.rewardedShows, 1);
    const float stopped = view->barValue();
    engine.runFor(3.0f);
    EXPECT_FLOAT_EQ(view->barValue(), stopped) << "the bar waits while the advert plays";
    EXPECT_FALSE(referee().resultShown);

    ads.watchToEnd();
    // One step lets the view act on the reward before the checks.
    engine.step();
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
    ASSERT_TRUE(kickReloaded());
    EXPECT_EQ(GameSession::level(), kAcademyLevel);

    // An advert closed without its reward leaves only giving up; a reward after it is ignored.
    session().setLife(0);
    view = RewindByAdsView::create();
    driver->frames(2);
    view->tryAgainForAcademy();
    // Given up while the second advert is still open, so its reward arrives after the run's result
    // is on screen.
    view->onCancel();
    driver->frames(2);
    EXPECT_FALSE(engine.findObjectsOfType<ArcadeResultView>().empty()) << "the run's result";
    ASSERT_EQ(ads.rewardedShows, 2);
    ads.watchToEnd();
    engine.step();
    // Still 1 from the first advert, and the lives stay at 0: the late reward changed neither.
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(GameSession::instance->life(), 0);
    // The network and the practice flag both outlast this test, so they are put back for the tests
    // that follow.
    AdNetwork::install(nullptr);
    LeagueSession::instance().isPracticeForCoinKick = false;
}

}  // namespace
}  // namespace brv::test
