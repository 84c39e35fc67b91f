// The hub's next-match button in the game's own window leads to the pre-match screen, on the
// usual phone shape and on a wide (3:4) and a tall (9:21) window, in English and in Chinese with
// a long club name carrying markup, shown as typed: screenshots prematch_window*.png. The kit
// button opens the chooser, the picked kit shows when it closes, and the back key closes only
// the chooser; back returns to the hub once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/LeagueMainView.hpp"

namespace brv {
namespace {

constexpr const char* kView = "ConfirmNextMatchView/Panel/";
constexpr int kPicked = 5;

class PreMatchWindowTest : public test::CareerWindowFixture {
protected:
    void open(QSize size, int lang = 1, std::string clubName = "", std::vector<int> items = {}) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        for (int id : items) {
            test::HubCareer::career().addItem(id);
            test::HubCareer::career().addUsingItem(id);
        }
        if (!clubName.empty()) {
            LeagueStatusVO& vo = test::HubCareer::career();
            vo.customTeamVO->teamID = vo.myTeam;
            vo.customTeamVO->name = clubName;
        }
        openWindow(size, "brv-prematch-window-settings.json", lang, false);
        LeagueClothesSession::myKit = 0;
        LeagueClothesSession::enemeyKit = 0;
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        driver->frames(40);
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("ConfirmNextMatchView/Panel"));
        ASSERT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
        ASSERT_TRUE(takesTaps());
    }
    // The screen's zoom, slide and fade have ended and it takes taps; false after five seconds.
    bool takesTaps() {
        for (int frame = 0; frame < 300; ++frame) {
            ConfirmNextMatchView* view = ConfirmNextMatchView::instance();
            auto* canvas = view ? view->gameObject().getComponent<UiElement>() : nullptr;
            if (canvas && canvas->interactable() && canvas->alpha() >= 1.0f) return true;
            driver->frames(1);
        }
        return false;
    }
};

TEST_F(PreMatchWindowTest, OnAPhoneTheKitButtonAndTheBackKeyWork) {
    open(QSize(540, 960));
    EXPECT_TRUE(driver->screenshot("prematch_window"));

    ASSERT_TRUE(driver->tap(std::string(kView) + "match/kits/changeBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitForFullScale("ChooseKitView/Panel"));
    EXPECT_TRUE(driver->screenshot("prematch_window_kits"));
    auto choosers = engine->findObjectsOfType<ChooseKitView>();
    ASSERT_EQ(choosers.size(), 1u);
    choosers[0]->onSelectKit(kPicked);  // our side, the one being dressed
    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/btnBg/okBtn", Pointer::Touch));
    for (int i = 0; i < 120 && engine->find("ChooseKitView"); ++i) driver->frames(1);
    ASSERT_EQ(engine->find("ChooseKitView"), nullptr);
    ASSERT_TRUE(takesTaps());  // the screen fades back in
    const auto& evo = LeagueSession::instance().evo();
    ASSERT_TRUE(evo.has_value());
    std::string mine = evo->team1 == evo->myTeam() ? "k1" : "k2";
    auto* kit = engine->find(std::string(kView) + "match/kits/" + mine)->getComponent<UiImage>();
    EXPECT_EQ(kit->source(), "kits/" + std::to_string(kPicked));

    // Once more, leaving the chooser by the back key.
    ASSERT_TRUE(driver->tap(std::string(kView) + "match/kits/changeBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitForFullScale("ChooseKitView/Panel"));
    driver->back();
    for (int i = 0; i < 120 && engine->find("ChooseKitView"); ++i) driver->frames(1);
    ASSERT_EQ(engine->find("ChooseKitView"), nullptr);
    ASSERT_TRUE(takesTaps());
    ASSERT_NE(ConfirmNextMatchView::instance(), nullptr);  // the key closed the chooser only
    EXPECT_FALSE(ConfirmNextMatchView::instance()->hiding());
    EXPECT_TRUE(driver->tap(std::string(kView) + "bottom/backBtn", Pointer::Touch));

    driver->back();  // while leaving: ignored
    for (int i = 0; i < 200 && !LeagueMainView::instance(); ++i) driver->frames(1);
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_EQ(engine->findObjectsOfType<LeagueMainView>().size(), 1u);
}

TEST_F(PreMatchWindowTest, KickOffWithoutEnergyOpensTheRefillOverTheScreen) {
    open(QSize(540, 960));
    test::HubCareer::career().energy = 0;
    test::HubCareer::career().energyBeginTime = GMTTimer::nowLocalSeconds();
    ASSERT_TRUE(driver->tap(std::string(kView) + "bottom/startBtn", Pointer::Touch));
    driver->frames(2);
    ASSERT_NE(AddEnergyView::instance(), nullptr);
    EXPECT_FALSE(ConfirmNextMatchView::instance()->hiding());
    ASSERT_TRUE(driver->waitForFullScale("AddEnergyView/Panel"));
    EXPECT_TRUE(driver->screenshot("energy_popup_window"));
    driver->back();
    for (int i = 0; i < 120 && AddEnergyView::instance(); ++i) driver->frames(1);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
    ASSERT_NE(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_FALSE(ConfirmNextMatchView::instance()->hiding());
}

TEST_F(PreMatchWindowTest, OnAWideWindowInChinese) {
    open(QSize(600, 800), 2, "<b>#0</b> 北京工人体育俱乐部 Real Sociedad Deportiva");
    auto* name = engine->find(std::string(kView) + "match/t1/team1Txt")->getComponent<UiText>();
    auto* other = engine->find(std::string(kView) + "match/t2/team2Txt")->getComponent<UiText>();
    EXPECT_TRUE(name->text().starts_with("<b>#0</b>") || other->text().starts_with("<b>#0</b>"));
    EXPECT_TRUE(driver->screenshot("prematch_window_wide"));
}

// With both boosts and three pairs of shoes in use.
TEST_F(PreMatchWindowTest, OnATallWindow) {
    open(QSize(450, 1050), 1, "", {1, 6, 17, 100, 200});
    EXPECT_TRUE(driver->screenshot("prematch_window_tall"));
}

}  // namespace
}  // namespace brv
