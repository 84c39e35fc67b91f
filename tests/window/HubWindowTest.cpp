// The career hub in the game's own window on a new career, on the usual phone shape and on a
// wide (3:4) and a tall (9:21) window: screenshots hub.png, hub_wide.png and hub_tall.png, every
// hub button that leads somewhere tapped by touch, and the back key asking before the career
// is left.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <map>
#include <string>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"

namespace brv {
namespace {

class HubWindowTest : public test::CareerWindowFixture {
protected:
    void open(QSize size, int lang = 1, std::string player = "Noor Halvik") {
        ASSERT_NO_FATAL_FAILURE(openCareer(player));
        openWindow(size, "brv-hub-window-settings.json", lang, false);
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        driver->frames(40);  // the top bar's slide and the counters settle
    }
    // The hub has left and a new one is open; false after about five seconds without.
    bool hubBack() {
        for (int frame = 0; frame < 300; ++frame) {
            driver->frames(1);
            LeagueMainView* hub = LeagueMainView::instance();
            if (hub && !hub->leaving() && engine->findObjectsOfType<LeagueMainView>().size() == 1)
                return true;
        }
        return false;
    }
};

TEST_F(HubWindowTest, HubOnAPhoneTapsEveryButtonAndTheBackKeyAsksToQuit) {
    open(QSize(540, 960));
    ASSERT_NE(TopMainView::instance(), nullptr);
    EXPECT_TRUE(driver->screenshot("hub"));
    // Each tile leaves the hub; the screens behind most are still to come, so the hub returns.
    // The table tile's screen has a window test of its own.
    // The replay list and the shop are closed to return; the activities come after.
    for (const char* button : {"mailBtn", "shopBtn", "replayBtn", "moreBtn"}) {
        std::string path = std::string("LeagueMainView/Panel/btns/") + button;
        ASSERT_TRUE(driver->tap(path, Pointer::Touch)) << button;
        driver->frames(1);
        EXPECT_TRUE(LeagueMainView::instance() && LeagueMainView::instance()->leaving()) << button;
        // The replay list, the inbox and the more menu close back to the hub.
        const std::map<std::string, const char*> closers = {
            {"replayBtn", "ReplayView/Panel/closeBtn"},
            {"mailBtn", "MailView/backBtn"},
            {"moreBtn", "MoreView/backBtn"}};
        if (auto closer = closers.find(button); closer != closers.end()) {
            driver->frames(150);  // the hub leaves, then the screen slides in
            ASSERT_TRUE(driver->tap(closer->second, Pointer::Touch)) << button;
        }
        if (std::string(button) == "shopBtn") {  // and so does the shop
            driver->frames(150);
            ASSERT_TRUE(driver->tap("ItemView/bottom/Panel/backBtn", Pointer::Touch));
        }
        ASSERT_TRUE(hubBack()) << button;
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel")) << button;
    }
    // The activity tile needs the server clock, which nothing synchronises here: the gate
    // opens, and giving up leads back to the hub.
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/kickBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("ConnectInternetView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("ConnectInternetView/Panel"));
    EXPECT_TRUE(driver->screenshot("hub_offline_gate"));
    ASSERT_TRUE(driver->tap("ConnectInternetView/Panel/closeBtn", Pointer::Touch));
    ASSERT_TRUE(hubBack());
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_EQ(engine->find("ConnectInternetView"), nullptr);
    driver->back();
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    EXPECT_TRUE(driver->screenshot("hub_quit"));
    EXPECT_TRUE(driver->tap("QuitAlert/Panel/btns/cancelBtn", Pointer::Touch));
    driver->frames(30);
    EXPECT_EQ(engine->find("QuitAlert"), nullptr);
    EXPECT_FALSE(LeagueMainView::instance()->leaving());
}

// In Chinese, with a long name that carries markup: it shows as typed and shrinks or elides.
TEST_F(HubWindowTest, HubOnAWideWindow) {
    open(QSize(600, 800), 2, "<b>欧阳</b>·Maximiliano de la Cruz Fernández");
    EXPECT_TRUE(driver->screenshot("hub_wide"));
}

TEST_F(HubWindowTest, HubOnATallWindow) {
    open(QSize(450, 1050));
    EXPECT_TRUE(driver->screenshot("hub_tall"));
}

// The shop's four tabs, its popups and the pack offer on the phone, wide and tall shapes, in
// languages with long words and in Chinese: screenshots shop_<shape>_<tab>.
TEST_F(HubWindowTest, TheShopOnEveryShape) {
    struct Shape {
        QSize size;
        int lang;
        const char* name;
    } shapes[] = {
        {QSize(540, 960), 5, "phone"}, {QSize(600, 800), 2, "wide"}, {QSize(450, 1050), 4, "tall"}};
    for (const Shape& shape : shapes) {
        open(shape.size, shape.lang);
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/shopBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("ItemView/Panel/mask/list"));
        driver->frames(80);
        for (const char* tab : {"shoesBtn", "expBoostBtn", "coinBtn", "otherBtn"}) {
            std::string path = std::string("ItemView/pack/top/") + tab;
            if (std::string(tab) != "shoesBtn") {
                ASSERT_TRUE(driver->tap(path, Pointer::Touch));
            }
            driver->frames(20);
            EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << tab;
            EXPECT_TRUE(driver->screenshot(std::string("shop_") + shape.name + "_" + tab));
        }
        ASSERT_TRUE(driver->tap("ItemView/pack/top/shoesBtn", Pointer::Touch));
        driver->frames(20);
        // The first row's popup, then the pack offer.
        ASSERT_TRUE(driver->tap("ItemView/Panel/mask/list/content/ItemRender", Pointer::Touch));
        ASSERT_TRUE(driver->waitForFullScale("ShoesDetailView/Panel"));
        EXPECT_TRUE(driver->screenshot(std::string("shop_") + shape.name + "_popup"));
        ASSERT_TRUE(driver->tap("ShoesDetailView/Panel/xBtn", Pointer::Touch));
        driver->frames(60);
        ASSERT_TRUE(driver->tap("ItemView/bottom/Panel/gift", Pointer::Touch));
        ASSERT_TRUE(driver->waitForFullScale("PackView/Panel"));
        EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
        EXPECT_TRUE(driver->screenshot(std::string("shop_") + shape.name + "_pack"));
        ASSERT_TRUE(driver->tap("PackView/Panel/closeBtn", Pointer::Touch));
        driver->frames(60);
        TearDown();
    }
}

}  // namespace
}  // namespace brv
