// The coin kick's countdown on the hub's kick tile, in the real toolkit (offscreen): the wait
// as a clock text, the ready badge only once the wait is over, the tile's ball tinted green
// then and white while waiting, and the widget following the clock once a second.
#include <QGuiApplication>
#include <stdexcept>

#include "OffscreenToolkit.hpp"
#include "data/text/LM.hpp"
#include "economy/coinkick/CoinKickCooldown.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "ui/academy/CoinKickLeftTime.hpp"
#include "ui/league/LeagueMainView.hpp"

namespace brv::test {
namespace {

constexpr const char* kTile = "Panel/btns/kickBtn/";

TEST(CoinKickLeftTime, TheLookOfAWait) {
    LM::CURRENT_LANG(1);
    struct Case {
        double secondsLeft;
        const char* time;
        bool ready;
    };
    const Case cases[] = {
        {-30.0, "00:00", true},   {0.0, "00:00", true},        {0.4, "00:00:01", false},
        {1.0, "00:00:01", false}, {3661.0, "01:01:01", false}, {86399.0, "23:59:59", false},
    };
    for (const Case& c : cases) {
        const auto look = CoinKickLeftTime::lookFor(c.secondsLeft);
        EXPECT_EQ(look.time, c.time) << c.secondsLeft;
        EXPECT_EQ(look.ready, c.ready) << c.secondsLeft;
        EXPECT_EQ(look.tint, c.ready ? CoinKickLeftTime::kReadyTint : CoinKickLeftTime::kWaitTint)
            << c.secondsLeft;
    }
    // 182 of 255 green and 77 of 255 blue: the interface's ready colour.
    EXPECT_NEAR(CoinKickLeftTime::kReadyTint.g * 255.0f, 182.0f, 1e-3f);
    EXPECT_NEAR(CoinKickLeftTime::kReadyTint.b * 255.0f, 77.0f, 1e-3f);
}

class CoinKickTileTest : private OffscreenToolkit, public QtWindowTest {
protected:
    CoinKickTileTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        auto clock = std::make_unique<ManualWallClock>();
        wall = clock.get();
        engine.setWallClock(std::move(clock));
    }
    ~CoinKickTileTest() override { EnergyControler::destroy(); }

    // The last paid run began so long ago that secondsLeft of the day remain.
    static void waitLeft(double secondsLeft) {
        HubCareer::career().lastTrainTime =
            CoinKickCooldown::serverNow() - CoinKickCooldown::kPeriodSeconds + secondsLeft;
    }
    // A part of the hub's kick tile, found also while hidden.
    static GameObject& part(const std::string& path) {
        GameObject* found = LeagueMainView::instance()->gameObject().find(kTile + path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    static std::string time() { return part("timePill/timeTxt").getComponent<UiText>()->text(); }
    static bool badge() { return part("readyHint").activeSelf(); }
    static glm::vec4 tint() {
        return std::get<glm::vec4>(part("image").getComponent<UiElement>()->get("color"));
    }

    HubCareer careerFile;
    ManualWallClock* wall = nullptr;
};

TEST_F(CoinKickTileTest, TheTileCountsDownOnceASecondAndTurnsGreenWhenReady) {
    ASSERT_TRUE(careerFile.started());
    waitLeft(2.0);
    ASSERT_NE(LeagueMainView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_EQ(time(), "00:00:02");
    EXPECT_FALSE(badge());
    EXPECT_EQ(tint(), CoinKickLeftTime::kWaitTint);

    // The clock moves on a second; the tile shows it at its next tick, not before.
    wall->advance(1000);
    driver->frames(5);
    EXPECT_EQ(time(), "00:00:02");
    driver->frames(60);
    EXPECT_EQ(time(), "00:00:01");

    wall->advance(1000);
    driver->frames(61);
    EXPECT_EQ(time(), "00:00");
    EXPECT_TRUE(badge());
    const glm::vec4 green = tint();
    EXPECT_NEAR(green.g, CoinKickLeftTime::kReadyTint.g, 0.01f);
    EXPECT_NEAR(green.r, 0.0f, 0.01f);
    EXPECT_TRUE(driver->screenshot("hub_kick_ready"));

    // A paid run just started: a whole day to wait again.
    waitLeft(CoinKickCooldown::kPeriodSeconds - 1.0);
    driver->frames(61);
    EXPECT_EQ(time(), "23:59:59");
    EXPECT_FALSE(badge());
    EXPECT_EQ(tint(), CoinKickLeftTime::kWaitTint);
    EXPECT_TRUE(driver->screenshot("hub_kick_waiting"));
}

}  // namespace
}  // namespace brv::test
