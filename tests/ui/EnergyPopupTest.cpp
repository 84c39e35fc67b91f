// The energy refill popup and the top bar's energy in the real toolkit (offscreen) on a new
// career: prices and rows follow the league and the bar, a paid refill pays once under a double
// tap, a shortage offers the shop, the free refill fills and closes, an advert reward that
// arrives after the popup closed changes nothing, and the top bar opens one popup, or the
// unlimited item's countdown.
#include <QGuiApplication>
#include <algorithm>

#include "OffscreenToolkit.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/energy/EnergyRefill.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedAdNetwork.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/energy/Energybar.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

constexpr const char* kRows = "AddEnergyView/Panel/content/";

class EnergyPopupTest : private OffscreenToolkit, public QtWindowTest {
protected:
    EnergyPopupTest() : careerFile(engine) { LM::CURRENT_LANG(1); }
    ~EnergyPopupTest() override {
        SaveLeagueThread::finishAll();
        EnergyControler::destroy();
    }
    static LeagueStatusVO& career() { return HubCareer::career(); }
    // Energy at a value with its refill period just begun, so no point comes back meanwhile.
    static void setEnergy(int points) {
        career().energy = points;
        career().energyBeginTime = GMTTimer::nowLocalSeconds();
    }
    AddEnergyView* open() {
        AddEnergyView* view = AddEnergyView::create();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("AddEnergyView/Panel"));
        return view;
    }
    static GameObject* part(std::string_view path) {
        AddEnergyView* view = AddEnergyView::instance();
        GameObject* object = view ? view->gameObject().find(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static bool rowShown(std::string_view row) {
        GameObject* object = part("Panel/content/" + std::string(row));
        return object && object->activeSelf();
    }
    static std::string text(std::string_view path) {
        GameObject* object = part(path);
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    bool tapRow(std::string_view row) {
        return driver->tap(std::string(kRows) + std::string(row) + "/Button");
    }
    // Lets the popup's zoom-out end.
    void settle() {
        engine.runFor(1.0f);
        driver->frames(2);
    }

    HubCareer careerFile;
};

TEST_F(EnergyPopupTest, PricesAndRowsFollowTheLeagueAndTheBar) {
    struct Case {
        int energy;
        bool fillUpShown;
        bool freeShown;
    };
    int price = EnergyRefill::coinsPerPoint(career());
    for (const Case& c : {Case{0, true, true}, Case{4, true, false}, Case{5, false, false}}) {
        setEnergy(c.energy);
        if (!AddEnergyView::instance()) open();
        AddEnergyView::instance()->refreshView();
        int missing = 6 - c.energy;
        EXPECT_EQ(text("Panel/content/add1/Button/Text"), std::to_string(price));
        EXPECT_EQ(rowShown("addfull"), c.fillUpShown) << c.energy;
        EXPECT_EQ(rowShown("free"), c.freeShown) << c.energy;
        EXPECT_FALSE(rowShown("ad"));  // no advert service
        if (c.fillUpShown) {
            EXPECT_EQ(text("Panel/content/addfull/Button/Text"),
                      std::to_string(EnergyRefill::gemsFor(missing, price)));
            EXPECT_EQ(text("Panel/content/addfull/Image/Text"), "+" + std::to_string(missing));
        }
        if (c.energy == 0) {
            driver->frames(2);
            EXPECT_TRUE(driver->screenshot("energy_popup"));
        }
    }
    // The countdown names the time until the bar is full.
    engine.runFor(1.1f);
    EXPECT_NE(
        text("Panel/timeTxt").find(TimeUtil::GetTimeString(EnergyControler::getTotalLeftTime())),
        std::string::npos);
}

TEST_F(EnergyPopupTest, ABoughtPointIsPaidOnceUnderADoubleTap) {
    setEnergy(3);
    career().coin = 1000;
    int price = EnergyRefill::coinsPerPoint(career());
    open();
    EXPECT_TRUE(tapRow("add1"));
    EXPECT_TRUE(tapRow("add1"));  // the first tap's save still runs
    EXPECT_EQ(career().energy, 4);
    EXPECT_EQ(career().coin, 1000 - price);
    SaveLeagueThread::finishAll();
    EXPECT_TRUE(tapRow("add1"));  // the save is written, but the tap follows at once
    EXPECT_EQ(career().energy, 4);
    EXPECT_EQ(career().coin, 1000 - price);
    engine.runFor(AddEnergyView::kRepeatGuard + 0.1f);
    driver->frames(1);
    EXPECT_FALSE(AddEnergyView::instance()->settling());
    EXPECT_TRUE(tapRow("add1"));  // a second purchase of its own
    EXPECT_EQ(career().energy, 5);
    EXPECT_EQ(career().coin, 1000 - 2 * price);
}

TEST_F(EnergyPopupTest, AShortageOffersTheShopAndCancelKeepsThePopup) {
    setEnergy(1);
    career().gems = 0;
    career().coin = 0;
    open();
    EXPECT_TRUE(tapRow("addfull"));
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_EQ(text("Panel/timeTxt").empty(), false);
    auto* alert = Alert::instance();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->gameObject().find("Panel/Text")->getComponent<UiText>()->text(),
              LM::getText("noGemAlert"));
    alert->onCancel();
    settle();
    EXPECT_NE(AddEnergyView::instance(), nullptr);
    EXPECT_EQ(career().energy, 1);

    // Short of coins too; OK leaves for the shop and the popup goes.
    EXPECT_TRUE(tapRow("add1"));
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    Alert::instance()->onOk();
    settle();
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
    EXPECT_EQ(career().energy, 1);
}

TEST_F(EnergyPopupTest, TheFreeRefillFillsTheBarOnceAndClosesThePopup) {
    setEnergy(0);
    open();
    ASSERT_TRUE(rowShown("free"));
    EXPECT_TRUE(tapRow("free"));
    EXPECT_EQ(career().energy, 6);
    EXPECT_TRUE(career().gotFreeEnergy);
    settle();
    EXPECT_EQ(AddEnergyView::instance(), nullptr);

    setEnergy(0);
    open();
    EXPECT_FALSE(rowShown("free"));
    AddEnergyView::instance()->onFree();
    EXPECT_EQ(career().energy, 0);
}

TEST_F(EnergyPopupTest, AnAdvertRewardCountsOnlyWhileThePopupIsOpen) {
    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    setEnergy(2);
    open();
    ASSERT_TRUE(rowShown("ad"));
    EXPECT_TRUE(tapRow("ad"));
    ASSERT_TRUE(ads.showing);
    EXPECT_FALSE(part("Panel/content/ad/Button")->getComponent<UiButton>()->interactable());
    ads.watchToEnd();
    driver->frames(1);
    EXPECT_EQ(career().energy, 3);
    EXPECT_EQ(career().lastWatchADWeek, career().totalWeeks);
    settle();
    EXPECT_EQ(AddEnergyView::instance(), nullptr);

    career().coin = 0;  // an advert refill last week, but coins run short
    open();
    EXPECT_TRUE(tapRow("ad"));
    AddEnergyView::instance()->onClose();
    settle();
    ads.watchToEnd();  // the video ended after the popup was closed
    driver->frames(1);
    EXPECT_EQ(career().energy, 3);
}

TEST_F(EnergyPopupTest, TheTopBarOpensOnePopupAndItsSlotsFollowTheEnergy) {
    setEnergy(3);
    ASSERT_NE(LeagueMainView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    engine.runFor(1.5f);  // the top bar's slide ends
    driver->frames(2);
    auto* slots = engine.find("TopMainView/Panel/energyBtn/energyBar")->getComponent<Energybar>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->energy(), 3);

    EXPECT_TRUE(driver->tap("TopMainView/Panel/energyBtn"));
    EXPECT_TRUE(driver->tap("TopMainView/Panel/energyBtn"));
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<AddEnergyView>().size(), 1u);

    // A bought point lights the fourth slot, which flares and then hides its flare.
    career().coin = 1000;
    AddEnergyView::instance()->onAddOne();
    driver->frames(TopMainView::kPollFrames + 2);
    EXPECT_EQ(slots->energy(), 4);
    GameObject* flare = slots->gameObject().child(3)->child(0);
    EXPECT_TRUE(flare->activeSelf());
    engine.runFor(Energybar::kPopFade + 0.2f);
    driver->frames(1);
    EXPECT_FALSE(flare->activeSelf());
    AddEnergyView::instance()->onClose();
    settle();

    // The unlimited item shows its countdown instead of the popup.
    career().haveNoLimitEnergyItem = true;
    career().noLimitEnergyStartTime = GMTTimer::nowLocalSeconds() - 3600;
    EXPECT_TRUE(driver->tap("TopMainView/Panel/energyBtn"));
    driver->frames(2);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
    GameObject* countdown = engine.find("TopMainView/energyTimePanel");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->activeSelf());
    // 23 hours less the moment the test took; the panel drew it within the last second.
    auto left =
        static_cast<int64_t>(career().noLimitEnergyStartTime + 86400 - GMTTimer::nowLocalSeconds());
    std::string shownLeft = countdown->find("Text")->getComponent<UiText>()->text();
    EXPECT_TRUE(shownLeft == TimeUtil::GetTimeString(left) ||
                shownLeft == TimeUtil::GetTimeString(left + 1))
        << shownLeft;
    career().haveNoLimitEnergyItem = false;

    // A full bar has nothing to refill.
    SaveLeagueThread::finishAll();
    setEnergy(6);
    EXPECT_TRUE(driver->tap("TopMainView/Panel/energyBtn"));
    driver->frames(2);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<GameHint>().size(), 1u);

    // While the season's offers are open, the bar refuses in red instead of opening the popup.
    setEnergy(3);
    ASSERT_NE(ContractListView::create(), nullptr);
    driver->frames(2);
    TopMainView::instance()->onAddEnergy();
    driver->frames(2);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
    auto hints = engine.findObjectsOfType<GameHint>();
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(), [](const GameHint* h) {
        return h->desc == LM::getText("addEnergyDisable");
    }));
}

}  // namespace
}  // namespace brv::test
