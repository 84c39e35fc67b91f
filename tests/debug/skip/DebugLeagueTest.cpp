// The hub's debug strip in the real toolkit (offscreen) on a new career of the shipped world:
// shown only in a development or debug run, a week skipped behind the loading overlay with the hub
// redrawn, a second press while the week is on its way ignored, skipping week after week stopped by
// a second press or by the end of the league, the season's contract result at the end, and the
// resource buttons with what each saves.
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "debug/skip/DebugLeague.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/RealTimePump.hpp"
#include "ui/OffscreenToolkit.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"

namespace brv::test {
namespace {

constexpr const char* kStrip = "LeagueMainView/Panel/debug/buttons/";

class DebugLeagueTest : private OffscreenToolkit, public QtWindowTest {
protected:
    DebugLeagueTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        QuickSimulateMatchUtil::initRandom();  // as the title screen does
        LeagueMainView::addDebugTools = [](GameObject& hub) {
            hub.addComponent<SkipMatchComp>();
            hub.addComponent<DebugLeague>();
        };
    }
    ~DebugLeagueTest() override {
        LeagueMainView::addDebugTools = nullptr;
        EnergyControler::destroy();
    }

    DebugLeague* openHub(bool debugRun = true) {
        GameConfig::IS_DEBUG = debugRun;
        LeagueMainView* hub = LeagueMainView::create();
        EXPECT_NE(hub, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        return hub ? hub->gameObject().getComponent<DebugLeague>() : nullptr;
    }
    static bool stripShown() {
        GameObject* strip = LeagueMainView::instance()->gameObject().find("Panel/debug");
        return strip && strip->activeInHierarchy();
    }
    // The round-end workers run threads, which need real time to pass.
    bool waitReal(const std::function<bool()>& done) { return pumpUntil(engine, done, 30.0); }
    bool idle(const DebugLeague& strip) {
        return waitReal([&] { return !strip.skipping() && !strip.skippingAll(); });
    }
    static LeagueStatusVO& career() { return HubCareer::career(); }
    static int leagueWeeks() {
        return LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex)->totalRounds;
    }

    HubCareer careerFile;
};

TEST_F(DebugLeagueTest, TheStripShowsOnlyInADevelopmentOrDebugRun) {
    auto& platform = static_cast<FixedPlatformServices&>(engine.platform());
    for (auto [debugRun, developmentRun] :
         {std::pair{false, false}, {true, false}, {false, true}}) {
        platform.setEditorRun(developmentRun);
        openHub(debugRun);
        const bool shown = debugRun || developmentRun;
        EXPECT_EQ(stripShown(), shown) << debugRun << developmentRun;
        // Hidden, its buttons are not even built, so they cannot be pressed either.
        const std::string button = std::string(kStrip) + "debugSkipMarch";
        EXPECT_EQ(engine.find(button) != nullptr, shown) << debugRun << developmentRun;
        EXPECT_EQ(driver->tapBlocker(button).empty(), shown);
        engine.destroy(&LeagueMainView::instance()->gameObject());
        driver->frames(2);
    }
    platform.setEditorRun(false);
}

TEST_F(DebugLeagueTest, AWeekIsWonBehindTheOverlayAndASecondPressOnTheWayIsIgnored) {
    DebugLeague* strip = openHub();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(driver->tap(std::string(kStrip) + "debugSkipMarch"));
    EXPECT_NE(AsynLoadingView::instance(), nullptr);
    ASSERT_TRUE(idle(*strip));
    EXPECT_EQ(career().round, 2);
    ASSERT_EQ(career().records.size(), 1u);
    EXPECT_GE(career().records.back().myTeamGoals, 3);
    EXPECT_EQ(AsynLoadingView::instance(), nullptr);
    auto* week = engine.find("LeagueMainView/Panel/timeTxt")->getComponent<UiText>();
    EXPECT_NE(week->text().find(LM::getText("round_", {"2"})), std::string::npos) << week->text();

    // Pressed again in the frame the skipper's step still waits for: one week, not two.
    strip->debugSkipMarch();
    EXPECT_TRUE(strip->skipping());
    strip->debugSkipMarch();
    ASSERT_TRUE(idle(*strip));
    engine.runFor(1.0f);
    EXPECT_EQ(career().round, 3);
    EXPECT_EQ(career().records.size(), 2u);
}

TEST_F(DebugLeagueTest, AHubLeftWhileItsWeekIsOnTheWayTakesTheOverlayWithIt) {
    openHub()->debugSkipMarch();
    ASSERT_NE(AsynLoadingView::instance(), nullptr);
    engine.destroy(&LeagueMainView::instance()->gameObject());
    driver->frames(2);
    EXPECT_EQ(AsynLoadingView::instance(), nullptr);
    ASSERT_TRUE(waitReal([] { return !HandleEndOfLeagueRoundThread::instance(); }));
}

TEST_F(DebugLeagueTest, ARefusedWeekWarnsAndTakesTheOverlayAway) {
    DebugLeague* strip = openHub();
    CupSimulator::initCup();
    ASSERT_FALSE(career().cupStatus.empty());
    auto cup = career().cupStatus.front();
    ASSERT_TRUE(
        HandleEndOfCupRoundThread::run(std::nullopt, cup->cupID, cup->round, {}, false, false));
    {
        LogCapture log;
        strip->debugSkipMarch();
        EXPECT_EQ(log.warnings, std::vector<std::string>{"too fast"});
    }
    EXPECT_FALSE(strip->skipping());
    EXPECT_EQ(AsynLoadingView::instance(), nullptr);
    ASSERT_TRUE(waitReal([] { return !HandleEndOfCupRoundThread::instance(); }));
    EXPECT_EQ(career().round, 1);
}

TEST_F(DebugLeagueTest, SkippingAllStopsOnASecondPressOrAtTheLeaguesEnd) {
    DebugLeague* strip = openHub();
    // Two presses in one frame: only the week the first press asked for at once is played.
    strip->debugSkipAllMarch();
    strip->debugSkipAllMarch();
    EXPECT_FALSE(strip->skippingAll());
    ASSERT_TRUE(idle(*strip));
    engine.runFor(1.0f);
    EXPECT_EQ(career().round, 2);

    // Running, it plays week after week until pressed again.
    strip->debugSkipAllMarch();
    ASSERT_TRUE(waitReal([] { return career().round >= 4; }));
    strip->debugSkipAllMarch();
    ASSERT_TRUE(idle(*strip));
    const int stoppedAt = career().round;
    engine.runFor(1.0f);
    EXPECT_EQ(career().round, stoppedAt);

    // Past the league's last week, or without a career, it ends by itself at once.
    career().round = leagueWeeks() + 1;
    strip->debugSkipAllMarch();
    EXPECT_FALSE(strip->skippingAll());
    career().round = 1;
    auto kept = CookieForLeague::currentLeagueData();
    CookieForLeague::clearCurrentLeagueData();
    strip->debugSkipAllMarch();
    EXPECT_FALSE(strip->skippingAll());
    CookieForLeague::setCurrentLeagueData(kept);
}

TEST_F(DebugLeagueTest, TheSeasonsEndOpensTheContractResultUntilItsAwardIsTaken) {
    DebugLeague* strip = openHub();
    career().round = 1000;  // past every league season and cup of the year
    strip->debugSkipMarch();
    EXPECT_NE(ContractResultView::instance(), nullptr);
    EXPECT_FALSE(strip->skipping());
    engine.destroy(&ContractResultView::instance()->gameObject());
    driver->frames(2);

    career().finalAwardGot = true;
    strip->debugSkipMarch();  // an ordinary step, which only finds the year over
    EXPECT_EQ(ContractResultView::instance(), nullptr);
    ASSERT_TRUE(idle(*strip));
    EXPECT_EQ(career().round, 1000);
}

TEST_F(DebugLeagueTest, ResourceButtonsChangeTheCareerAndSaveAllButGems) {
    openHub();
    LeagueStatusVO& vo = career();
    struct Case {
        const char* button;
        int LeagueStatusVO::*field;
        int change;
        bool saved;
    };
    for (const Case& c : {Case{"debugAddCoin", &LeagueStatusVO::coin, 100, true},
                          Case{"onAddExp", &LeagueStatusVO::exp, 500, true},
                          Case{"onAddGem", &LeagueStatusVO::gems, 100, false},
                          Case{"onAddEnergy", &LeagueStatusVO::energy, -1, true}}) {
        SaveLeagueThread::finishAll();
        const int before = vo.*c.field;
        const int storedBefore = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1").get()->*c.field;
        ASSERT_TRUE(driver->tap(std::string(kStrip) + c.button)) << c.button;
        SaveLeagueThread::finishAll();
        EXPECT_EQ(vo.*c.field, before + c.change) << c.button;
        const int stored = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1").get()->*c.field;
        EXPECT_EQ(stored, c.saved ? before + c.change : storedBefore) << c.button;
    }
}

}  // namespace
}  // namespace brv::test
