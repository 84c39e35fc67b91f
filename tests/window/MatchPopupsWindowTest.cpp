// The match-day popups over the match screen in the game's own window, on a wide (3:4) window
// in Chinese, a tall (9:21) one in English and the usual shape in Spanish, Portuguese and
// Italian, for a player whose typed name is long and carries markup: the offer, the highlights
// with the scorers open and the celebration. Screenshots popups_<shape or language>_<screen>.png;
// every tap goes through the driver.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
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

class MatchPopupsWindowTest : public test::CareerWindowFixture {
protected:
    // The match of the career's first week, held at kick-off behind the popups.
    void openMatch(QSize size, int lang) {
        ASSERT_NO_FATAL_FAILURE(openCareer(kName));
        openWindow(size, "brv-popups-window-settings.json", lang, true);
        sim = holdWeeksMatch();
        ASSERT_NE(sim, nullptr);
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
