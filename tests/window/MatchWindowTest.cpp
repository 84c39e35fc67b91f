// The player's match in the game's own window on a new career, played to its end through the
// driver with a scripted kick scene: the speed button at its fastest, every moment handed to the
// kick scene and back, the continue panel at half-time and full time, the close, the result
// screen and on to the hub. Screenshots match_kickoff, match_first_half, match_half_time,
// match_full_time, match_result and match_back_at_hub, and the screen on a wide (3:4) and a tall
// (9:21) window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <tuple>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "support/MatchDayRoad.hpp"
#include "support/ScriptedKickScene.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"

namespace brv {
namespace {

constexpr const char* kContinueBtn = "MatchSimulateView/Panel/bottom/continue/continueBtn";
constexpr int kPartFrames = 60 * 240;  // frames a part of a match may take at the fastest speed
constexpr int kReadFrames = 90;        // frames a screen is looked at before pressing on

class MatchWindowTest : public test::CareerWindowFixture {
protected:
    // A window on a new career with the match of its first week open, as the kick scene or the
    // pre-match screen leave it: the career scene loading under the running match.
    void open(QSize size, int lang = 1, std::string player = "Noor Halvik") {
        ASSERT_NO_FATAL_FAILURE(openCareer(player));
        openWindow(size, "brv-match-window-settings.json", lang, true);
        QuickSimulateMatchUtil::initRandom();
        test::ScriptedKickScene::install(kicks);
        LeagueStatusVO& vo = test::HubCareer::career();
        auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        ASSERT_TRUE(evo.has_value());
        LeagueSession::instance().setEvo(evo);  // as the hub leaves it for the pre-match screen
        view = MatchSimulateView::create(*evo);
        ASSERT_NE(view, nullptr);
        engine->loadScene("LeagueScene");
        driver->frames(2);
        sim = view->simulator();
        ASSERT_TRUE(driver->waitFor("MatchSimulateView/Panel/top"));
    }
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            driver->frames(1);
        }
        return done();
    }
    // Plays on, through the kick scene, until the part ends and its continue panel takes taps.
    bool playPart() {
        bool ended = framesUntil(
            [this] { return view->continueShown() && driver->tapBlocker(kContinueBtn).empty(); },
            kPartFrames);
        driver->frames(20);
        return ended;
    }

    test::KickScript kicks;
    MatchSimulateView* view = nullptr;
    MatchSimulator* sim = nullptr;
};

TEST_F(MatchWindowTest, LeagueMatchPlayedToItsEndByTouch) {
    // Every other moment of the player ends in a goal.
    int attempts = 0;
    kicks.result = [&](const LevelDataCondition&, MatchSimulator&) {
        return ++attempts % 2 == 1 ? test::goal() : test::miss();
    };
    open(QSize(540, 960));
    const int round = test::HubCareer::career().round;
    driver->frames(50);  // the scoreboard slides in; the screen takes taps once it is there
    EXPECT_TRUE(driver->screenshot("match_kickoff"));
    // 0.5 -> 0.1: the fastest speed.
    ASSERT_TRUE(driver->tap("MatchSimulateView/Panel/top/timeInfo/accBtn", Pointer::Touch));
    EXPECT_FLOAT_EQ(sim->timeScale, 0.1f);

    bool sawKickScene = false;
    ASSERT_TRUE(framesUntil(
        [&] {
            if (engine->activeScene() == "KickScene") sawKickScene = true;
            return sim->currentTime() >= 30 || view->continueShown();
        },
        kPartFrames));
    EXPECT_TRUE(driver->screenshot("match_first_half"));
    ASSERT_TRUE(playPart());
    EXPECT_TRUE(driver->screenshot("match_half_time"));
    ASSERT_TRUE(driver->tap(kContinueBtn, Pointer::Touch));
    driver->frames(1);
    EXPECT_FALSE(sim->isFirstHalf());
    ASSERT_TRUE(framesUntil(
        [&] {
            if (engine->activeScene() == "KickScene") sawKickScene = true;
            return view->continueShown();
        },
        kPartFrames));
    ASSERT_TRUE(playPart());
    EXPECT_TRUE(driver->screenshot("match_full_time"));
    EXPECT_EQ(sawKickScene, !kicks.attempts.empty());
    int scoredShots = 0;  // the scripted goals count as the player's only at a shot
    for (size_t i = 0; i < kicks.attempts.size(); i += 2)
        if (isShot(kicks.attempts[i].kickType)) ++scoredShots;
    EXPECT_EQ(sim->result.playerGoals, scoredShots);

    ASSERT_TRUE(driver->tap(kContinueBtn, Pointer::Touch));
    ASSERT_TRUE(framesUntil([] { return MyMatchResultView::instance() != nullptr; }, 60 * 20));
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
    EXPECT_EQ(test::HubCareer::career().round, round + 1);
    driver->frames(180);  // the loading overlay goes and the reward lines come in
    EXPECT_TRUE(driver->screenshot("match_result"));
    // On through the round's results to the hub.
    std::string shownScreens;
    int framesShown = 0;
    ASSERT_TRUE(framesUntil(
        [&] {
            // A player presses on once each screen has been up for a moment.
            std::string now = std::string(MyMatchResultView::instance() ? "R" : "-") +
                              (AllMatchResultView::instance() ? "A" : "-") +
                              (SimpleLeaderboardView::instance() ? "S" : "-");
            if (now != shownScreens) {
                shownScreens = now;
                framesShown = 0;
            }
            if (++framesShown > kReadFrames) test::pressOnToTheHub();
            return LeagueMainView::instance() != nullptr;
        },
        60 * 20));
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    // The standings zoom out on real time, which manual frames outrun.
    for (int i = 0; i < 300 && !engine->findObjectsOfType<SimpleLeaderboardView>().empty(); ++i) {
        driver->frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine->findObjectsOfType<SimpleLeaderboardView>().size(), 0u);
    EXPECT_TRUE(driver->screenshot("match_back_at_hub"));
}

// The wide one in Chinese, with a long player name that carries markup: it shows as typed.
TEST_F(MatchWindowTest, MatchOnAWideAndATallWindow) {
    for (auto [size, name, lang] : {std::tuple{QSize(600, 800), "match_wide", 2},
                                    std::tuple{QSize(450, 1050), "match_tall", 1}}) {
        open(size, lang, "<b>欧阳</b>·Maximiliano de la Cruz Fernández");
        ASSERT_TRUE(framesUntil([this] { return sim->currentTime() >= 20; }, kPartFrames));
        EXPECT_TRUE(driver->screenshot(name));
        TearDown();
    }
}

}  // namespace
}  // namespace brv
