#pragma once
// The game's window over a career built in code (test::HubCareer): the base of the window tests
// that start at the hub or a match-day screen. They skip without an X display.
//
//     ASSERT_NO_FATAL_FAILURE(openCareer("Noor Halvik"));
//     ... change the career ...
//     openWindow(QSize(540, 960), "brv-hub-window-settings.json", lang);

#include <gtest/gtest.h>

#include <QSize>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "WindowApp.hpp"
#include "app/GameSetup.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/MatchSimulateView.hpp"

namespace brv::test {

class CareerWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display: the game window's tests need one (run under xvfb-run)";
    }

    void TearDown() override {
        EnergyControler::destroy();
        driver.reset();
        if (engine) engine->quit();
        host.reset();
        career.reset();
        engine.reset();
    }

    // The engine and a started career of a player of that name.
    void openCareer(const std::string& player = "Noor Halvik") {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        windowApp();
        engine = std::make_unique<Engine>();
        career = std::make_unique<HubCareer>(*engine, player);
        ASSERT_TRUE(career->started());
    }

    // The shown window of that size with the game's backends and a driver, its settings in a
    // file of their own under the temporary folder, and the texts in language lang. withScenes
    // defines the game's scenes too, for tests that load them.
    void openWindow(QSize size, const char* settingsFile, int lang, bool withScenes) {
        engine->setSettings(
            std::make_unique<Settings>(std::filesystem::temp_directory_path() / settingsFile));
        host = std::make_unique<GameHost>(
            *engine, QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets")}), size);
        GameSetup::installBackends(*engine, *host, 7);
        if (withScenes) GameSetup::defineScenes(*engine);
        host->window().view().show();
        driver = std::make_unique<UiDriver>(*host, BRV_SCREENSHOT_DIR);
        driver->frames(2);
        LM::CURRENT_LANG(lang);
    }

    // The match of the career's week on the match screen over the career scene, held at
    // kick-off for the popups over it; null (a failure) when the week has no fixture.
    MatchSimulator* holdWeeksMatch() {
        LeagueStatusVO& vo = HubCareer::career();
        auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        MatchSimulateView* view = evo ? MatchSimulateView::create(*evo) : nullptr;
        EXPECT_NE(view, nullptr) << "the week's match";
        if (!view) return nullptr;
        engine->loadScene("LeagueScene");
        driver->frames(2);
        MatchSimulator* sim = view->simulator();
        sim->paused = true;
        EXPECT_TRUE(driver->waitFor("MatchSimulateView/Panel/top"));
        return sim;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HubCareer> career;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<UiDriver> driver;
};

}  // namespace brv::test
