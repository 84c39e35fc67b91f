// The match-day popups over the match screen in the game's own window, on a wide (3:4) window
// in Chinese, a tall (9:21) one in English and the usual shape in Spanish, Portuguese and
// Italian, for a player whose typed name is long and carries markup: the offer, the highlights
// with the scorers open and the celebration. Screenshots popups_<shape or language>_<screen>.png;
// every tap goes through the driver.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "WindowApp.hpp"
#include "app/GameSetup.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/league/HighLightsView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MatchStarView.hpp"
#include "ui/league/UseGTCDView.hpp"

namespace brv {
namespace {

constexpr const char* kName = "<b>欧阳</b>·Maximiliano de la Cruz Fernández #0";

class MatchPopupsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display: the game window's tests need one (run under xvfb-run)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        windowApp();
    }
    // The match of the career's first week, held at kick-off behind the popups.
    void openMatch(QSize size, int lang) {
        engine = std::make_unique<Engine>();
        career = std::make_unique<test::HubCareer>(*engine, kName);
        ASSERT_TRUE(career->started());
        engine->setSettings(std::make_unique<Settings>(std::filesystem::temp_directory_path() /
                                                       "brv-popups-window-settings.json"));
        host = std::make_unique<GameHost>(
            *engine, QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets")}), size);
        GameSetup::installBackends(*engine, *host, 7);
        GameSetup::defineScenes(*engine);
        host->window().view().show();
        driver = std::make_unique<UiDriver>(*host, BRV_SCREENSHOT_DIR);
        driver->frames(2);
        LM::CURRENT_LANG(lang);
        LeagueStatusVO& vo = test::HubCareer::career();
        auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        ASSERT_TRUE(evo.has_value());
        MatchSimulateView* view = MatchSimulateView::create(*evo);
        ASSERT_NE(view, nullptr);
        engine->loadScene("LeagueScene");
        driver->frames(2);
        sim = view->simulator();
        sim->paused = true;
        ASSERT_TRUE(driver->waitFor("MatchSimulateView/Panel/top"));
    }
    void TearDown() override {
        EnergyControler::destroy();
        driver.reset();
        if (engine) engine->quit();
        host.reset();
        career.reset();
        engine.reset();
    }
    // The user scored twice, a team-mate once, the other side twice.
    void scoreSome() {
        bool home = sim->team1() == sim->myTeam();
        MatchResult& r = sim->result;
        r.playerGoals = 2;
        r.playerAssist = 1;
        (home ? r.team1GoalPlayers : r.team2GoalPlayers) = {1};
        (home ? r.team2GoalPlayers : r.team1GoalPlayers) = {0, 2};
        (home ? r.team2AssitsPlayers : r.team1AssitsPlayers) = {1};
        r.team1Goals = home ? 3 : 2;
        r.team2Goals = home ? 2 : 3;
    }
    void shoot(const std::string& shape, const char* screen) {
        EXPECT_TRUE(driver->screenshot("popups_" + shape + "_" + screen)) << screen;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<test::HubCareer> career;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<UiDriver> driver;
    MatchSimulator* sim = nullptr;
};

TEST_F(MatchPopupsWindowTest, PopupsInEveryLanguageOnWideTallAndUsualWindows) {
    for (auto [size, shape, lang] : {std::tuple{QSize(600, 800), std::string("wide"), 2},
                                     std::tuple{QSize(450, 1050), std::string("tall"), 1},
                                     std::tuple{QSize(540, 960), std::string("es"), 3},
                                     std::tuple{QSize(540, 960), std::string("pt"), 4},
                                     std::tuple{QSize(540, 960), std::string("it"), 5}}) {
        openMatch(size, lang);
        scoreSome();
        test::HubCareer::career().gems = 1;

        sim->needWaitGT = true;
        ASSERT_NE(UseGTCDView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("UseGTCDView/Panel"));
        shoot(shape, "offer");
        EXPECT_TRUE(driver->tap("UseGTCDView/Panel/btns/cancelBtn", Pointer::Touch));
        driver->frames(60);
        EXPECT_FALSE(sim->needWaitGT);

        ASSERT_NE(HighLightsView::create(sim->replays, sim->result), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("HighLightsView/Panel"));
        EXPECT_TRUE(driver->tap("HighLightsView/Panel/playerBtn", Pointer::Touch));
        driver->frames(45);
        shoot(shape, "highlights");
        EXPECT_TRUE(driver->tap("HighLightsView/Panel/head/closeBtn", Pointer::Touch));
        driver->frames(60);
        EXPECT_EQ(engine->find("HighLightsView"), nullptr);

        ASSERT_NE(GoalOrAssistView::create(true, false, false), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("GoalOrAssistView/Panel"));
        shoot(shape, "goal");
        TearDown();
    }
}

}  // namespace
}  // namespace brv
