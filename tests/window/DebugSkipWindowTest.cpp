// The skip buttons in the game's own window, wired as the game wires them: the hub's strip in a
// debug run on a phone (9:16) and a tall (9:21) window, clear of the hub's own controls, its
// week button pressed by touch; and the match screen's win button pressed by touch in a
// development run. Screenshots debug_hub, debug_hub_tall, debug_hub_skipped, debug_match and
// debug_match_tall.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "CareerWindowFixture.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiElement.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedKickScene.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"

namespace brv {
namespace {

constexpr QSize kPhone(540, 960);
constexpr QSize kTall(540, 1260);

class DebugSkipWindowTest : public test::CareerWindowFixture {
protected:
    void TearDown() override {
        GameConfig::IS_DEBUG = false;
        test::CareerWindowFixture::TearDown();
    }
    // Frames drawn with real time passing, as the round-end workers need; false after 30 s.
    bool framesUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    glm::vec4 rectOf(std::string_view path) const {
        GameObject* object = engine->find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->getComponent<UiElement>()->item().windowRect() : glm::vec4(0);
    }
    static bool overlap(glm::vec4 a, glm::vec4 b) {
        return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    }
    static LeagueStatusVO& career() { return test::HubCareer::career(); }
};

TEST_F(DebugSkipWindowTest, TheHubsStripInADebugRunSkipsAWeekByTouch) {
    for (auto [size, shot] : {std::pair{kPhone, "debug_hub"}, std::pair{kTall, "debug_hub_tall"}}) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        GameConfig::IS_DEBUG = true;
        openWindow(size, "brv-debug-window-settings.json", 1, true);
        QuickSimulateMatchUtil::initRandom();
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        driver->frames(40);
        ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel/debug/buttons/debugSkipMarch"));
        // The strip sits between the player card and the fixture, clear of both.
        const glm::vec4 strip = rectOf("LeagueMainView/Panel/debug");
        for (const char* own : {"Panel/top", "Panel/nextMatch", "Panel/btns", "Panel/startBtnBig"})
            EXPECT_FALSE(overlap(strip, rectOf(std::string("LeagueMainView/") + own))) << own;
        EXPECT_TRUE(driver->screenshot(shot));
        if (size == kTall) break;

        ASSERT_TRUE(
            driver->tap("LeagueMainView/Panel/debug/buttons/debugSkipMarch", Pointer::Touch));
        ASSERT_TRUE(
            framesUntil([] { return career().round == 2 && !AsynLoadingView::instance(); }));
        EXPECT_GE(career().records.back().myTeamGoals, 3);
        EXPECT_LE(career().records.back().opponentGoals, 1);
        driver->frames(90);  // the overlay slides out
        EXPECT_TRUE(driver->screenshot("debug_hub_skipped"));
        TearDown();
    }
}

TEST_F(DebugSkipWindowTest, TheMatchScreensWinButtonInADevelopmentRunEndsTheMatch) {
    test::KickScript kicks;
    for (auto [size, shot] :
         {std::pair{kTall, "debug_match_tall"}, std::pair{kPhone, "debug_match"}}) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        static_cast<FixedPlatformServices&>(engine->platform()).setEditorRun(true);
        openWindow(size, "brv-debug-window-settings.json", 1, true);
        QuickSimulateMatchUtil::initRandom();
        test::ScriptedKickScene::install(kicks);
        LeagueStatusVO& vo = career();
        auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        ASSERT_TRUE(evo.has_value());
        LeagueSession::instance().setEvo(evo);  // as the hub leaves it for the pre-match screen
        MatchSimulateView* view = MatchSimulateView::create(*evo);
        ASSERT_NE(view, nullptr);
        engine->loadScene("LeagueScene");
        ASSERT_TRUE(driver->waitFor("MatchSimulateView/Panel/debugSkip/buttons/skipWin"));
        driver->frames(60);  // the scoreboard slides in and the first rows come
        EXPECT_TRUE(driver->screenshot(shot));
        if (size == kTall) {
            TearDown();
            continue;
        }

        ASSERT_TRUE(
            driver->tap("MatchSimulateView/Panel/debugSkip/buttons/skipWin", Pointer::Touch));
        ASSERT_TRUE(framesUntil([] { return MyMatchResultView::instance() != nullptr; }));
        EXPECT_EQ(vo.round, 2);
        const RoundRecords& booked = vo.records.back();
        EXPECT_GE(booked.myTeamGoals, 2);
        EXPECT_LE(booked.opponentGoals, 1);
        EXPECT_EQ(booked.playerGoals, 2);
    }
}

}  // namespace
}  // namespace brv
