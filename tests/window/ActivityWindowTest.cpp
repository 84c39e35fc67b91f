// The activities in the game's own window on a career created by touch from the first start,
// over a synchronised server clock that moves only when the test moves it: the hub's activity
// tile dark in the first rounds and lit after them, the activity hub, the daily award opened,
// revealed and paid, the countdown it leaves, and the tile going dark once the day's award and
// coin kick are taken, lit again a day later. Screenshots activity_<screen>_<shape>.png on the
// wide (3:4), phone (9:16) and tall (9:21) shapes.
#include "CareerWindowFixture.hpp"
#include "economy/clock/ServerClock.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "window/RoadFixture.hpp"
#include "window/WindowShapes.hpp"

namespace brv {
namespace {

constexpr const char* kTile = "LeagueMainView/Panel/btns/kickBtn";
constexpr const char* kBadge = "LeagueMainView/Panel/btns/kickBtn/activityBadge";
constexpr double kDay = 86400.0;

class HeldServerClock final : public ServerClock {
public:
    bool isReady() const override { return true; }
    double nowServerSeconds() const override { return now; }
    double now = 1.8e9;
};

class ActivityWindowTest : public test::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (IsSkipped()) return;
        ServerClock::install(&clock);
        shotPrefix = "activity";
    }
    void TearDown() override {
        ServerClock::uninstall(&clock);
        RoadFixture::TearDown();
    }
    float badgeAlpha() const {
        GameObject* badge = engine->find(kBadge);
        return badge ? badge->getComponent<UiElement>()->alpha() : -1.0f;
    }
    // Two looks of the badge: it checks every 2 s.
    void letTheBadgeLook() { driver->frames(150); }
    void look(const std::string& name) {
        test::lookOnEveryShape(*host, *driver, "activity_" + name);
    }

    HeldServerClock clock;
};

TEST_F(ActivityWindowTest, TheDailyAwardIsTakenFromTheHubAndTheBadgeFollows) {
    startGame();
    createCareerToSlots(test::kPlayer, false);
    tap("ChooseDataSlotView/Panel/slots/slot0");
    // The game services may first ask the new career to sign in: not now.
    if (framesUntil([this] { return engine->find("ConnectGPlayView/Panel/btns/cancelBtn"); }, 60)) {
        ASSERT_TRUE(driver->waitForFullScale("ConnectGPlayView/Panel"));
        tap("ConnectGPlayView/Panel/btns/cancelBtn");
    }
    atHub("hub_new");
    LeagueStatusVO& career = *CookieForLeague::currentLeagueData();
    letTheBadgeLook();
    EXPECT_FLOAT_EQ(badgeAlpha(), 0.0f) << "a new career meets its matches first";

    career.round = 4;  // past the quiet first weeks
    letTheBadgeLook();
    EXPECT_FLOAT_EQ(badgeAlpha(), 1.0f);
    look("tile_lit");

    tap(kTile);
    arrive("hub", "ActivityView/Panel/list");
    look("hub");
    const std::string daily =
        "ActivityView/" + ActivityView::part(ActivityView::kDailyAward, "Panel");
    tap(daily);
    ASSERT_TRUE(driver->waitFor("DailyAwardView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("DailyAwardView/Panel"));
    driver->frames(60);
    EXPECT_TRUE(driver->screenshot("activity_award_gift"));
    const int coins = career.coin;
    ASSERT_TRUE(framesUntil([] { return DailyAwardView::instance()->paid(); }, 400));
    EXPECT_EQ(career.coin, coins + 80);
    EXPECT_EQ(career.getDailyAwardNum, 1);
    ASSERT_TRUE(framesUntil(
        [this] { return driver->tapBlocker("DailyAwardView/Panel/closeBtn").empty(); }, 200));
    driver->frames(30);
    look("award");
    tap("DailyAwardView/Panel/closeBtn");

    // Back on the activity hub, the award counts its day down.
    ASSERT_TRUE(framesUntil([this] { return engine->findObjectOfType<ActivityView>(); }, 200));
    arrive("hub_after_award", "ActivityView/Panel/list");
    GameObject* time = engine->find(
        "ActivityView/" + ActivityView::part(ActivityView::kDailyAward, "Panel/time/timeTxt"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getComponent<UiText>()->text(), LM::getText("oneDay"));
    look("hub_after_award");

    // The day's coin kick played too: the tile goes dark.
    career.lastTrainTime = clock.now;
    tap("ActivityView/Panel/closeBtn");
    atHub("hub_after_activities");
    letTheBadgeLook();
    EXPECT_FLOAT_EQ(badgeAlpha(), 0.0f);
    look("tile_dark");

    clock.now += kDay;
    letTheBadgeLook();
    EXPECT_FLOAT_EQ(badgeAlpha(), 1.0f) << "a day later both are ready again";
}

// The three screens in the other languages, on the widest and the narrowest shapes: long
// Spanish, Portuguese and Italian words and Chinese shrink or elide and nothing overlaps.
class ActivityLanguagesTest : public test::CareerWindowFixture {
protected:
    void TearDown() override {
        ServerClock::uninstall(&clock);
        CareerWindowFixture::TearDown();
    }
    void settle(const std::string& path) {
        ASSERT_TRUE(driver->waitFor(path));
        driver->frames(90);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << path;
    }
    HeldServerClock clock;
};

TEST_F(ActivityLanguagesTest, EveryScreenInEveryOtherLanguage) {
    struct Look {
        int lang;
        QSize size;
        const char* name;
    };
    const Look looks[] = {{2, {450, 1050}, "cn_921"},
                          {3, {600, 800}, "es_34"},
                          {4, {450, 1050}, "pt_921"},
                          {5, {600, 800}, "it_34"}};
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(openCareer("Ugo Ferrandi"));
        openWindow(l.size, "brv-activity-window-settings.json", l.lang, false);
        ServerClock::install(&clock);
        test::HubCareer::career().lastGotDailyAwardTime = clock.now - 3725.0;
        ASSERT_NE(ActivityView::create(), nullptr);
        settle("ActivityView/Panel/list");
        EXPECT_TRUE(driver->screenshot(std::string("activity_lang_hub_") + l.name));
        engine->destroy(engine->find("ActivityView"));

        test::HubCareer::career().lastGotDailyAwardTime = 0;
        ASSERT_NE(DailyAwardView::create(false), nullptr);
        driver->frames(400);  // through the reveal
        settle("DailyAwardView/Panel/closeBtn");
        EXPECT_TRUE(driver->screenshot(std::string("activity_lang_award_") + l.name));
        engine->destroy(engine->find("DailyAwardView"));

        ASSERT_NE(ConnectInternetView::create({}), nullptr);
        settle("ConnectInternetView/Panel");
        EXPECT_TRUE(driver->screenshot(std::string("activity_lang_gate_") + l.name));
        TearDown();
    }
}

}  // namespace
}  // namespace brv
