// The activity hub, the daily award popup, the no-internet gate and the activity badges in the
// real toolkit (offscreen) on a new career of the shipped world, over a server clock that only
// moves when the test moves it: the rows' countdowns and markers, where each row leads and
// what it refuses, the award revealed, paid and paid again for a video, the gate's retry and
// its continuation, and the badges' quiet first rounds.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/CannedWeb.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedAdNetwork.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/activity/ShowWhenHaveActivity.hpp"
#include "ui/league/CoinKickView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

// One whole day in seconds: a stamp 60 seconds old leaves 86340 seconds, which the rows show as
// 23:59:00.
constexpr double kDay = DailyCooldown::kPeriodSeconds;

// Both answers are plain fields, so a test can unsynchronise or advance the clock in one
// assignment. Running the engine does not move it: a countdown changes only when the test also
// adds to now.
class HeldServerClock final : public ServerClock {
public:
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
    bool ready = true;
    // Tests write their stamps relative to this value, so only the distance from it matters.
    double now = 1.8e9;
};

// The base order matters: OffscreenToolkit is constructed before QtWindowTest and destroyed after
// it, so its setup is in place for as long as the window exists.
class ActivityScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The engine comes from a base class and is therefore complete before careerFile is built from
    // it.
    ActivityScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        // The clock is installed as a raw pointer to a member, so it has to be uninstalled before
        // the fixture goes.
        ServerClock::install(&server);
    }
    // This body runs before the members are destroyed, so the saves are finished while careerFile
    // still exists and the installed pointer is dropped while server is still alive.
    ~ActivityScreensTest() override {
        SaveLeagueThread::finishAll();
        ServerClock::install(nullptr);
        EnergyControler::destroy();
    }
    static LeagueStatusVO& career() { return HubCareer::career(); }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    std::string rowText(int row, const char* part) const {
        return text("ActivityView/" + ActivityView::part(row, part));
    }
    // Usable only while the hub is open: the path is looked up again on each call and the result
    // is dereferenced at once.
    UiElement& marker(int row) const {
        return *engine.find("ActivityView/" + ActivityView::part(row, "Panel/go"))
                    ->getComponent<UiElement>();
    }
    // The marker animates on a ready row and stands still otherwise, so its playing property is
    // what tells the two apart.
    bool markerReady(int row) const { return std::get<bool>(marker(row).get("playing")); }
    // Opens the hub and runs it for a second, so that it is in place before a test taps it. The
    // checks are non-fatal because a fatal gtest assertion needs a function returning void. With
    // an unsynchronised clock create() gives null, so gate tests call it directly.
    ActivityView* openHub() {
        ActivityView* hub = ActivityView::create();
        EXPECT_NE(hub, nullptr);
        EXPECT_TRUE(driver->waitFor("ActivityView/Panel"));
        engine.runFor(1.0f);
        driver->frames(2);
        return hub;
    }
    // Advances engine time only and leaves server.now alone. The two frames afterwards let the
    // window take up what the engine changed before a test reads or taps it.
    void pass(float seconds) {
        engine.runFor(seconds);
        driver->frames(2);
    }
    // Tests index this list with the older toast first, so the second refusal is read at position
    // 1.
    std::vector<GameHint*> toasts() const { return engine.findObjectsOfType<GameHint>(); }

    // Declared before careerFile, so it is destroyed after it.
    HeldServerClock server;
    HubCareer careerFile;
};

TEST_F(ActivityScreensTest, ANewCareerFindsTheAwardAndTheKickReadyAndNoEvents) {
    openHub();
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/nameTxt"), LM::getText("dailyAward"));
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), LM::getText("canGetAward"));
    EXPECT_EQ(rowText(ActivityView::kCoinKick, "Panel/time/timeTxt"), LM::getText("ready"));
    EXPECT_EQ(rowText(ActivityView::kEvents, "Panel/time/timeTxt"), LM::getText("noEvent"));
    EXPECT_TRUE(markerReady(ActivityView::kDailyAward));
    EXPECT_TRUE(markerReady(ActivityView::kCoinKick));
    EXPECT_FALSE(markerReady(ActivityView::kEvents));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
}

TEST_F(ActivityScreensTest, ACoolingRowCountsDownEachSecondAndLightsUpWhenReady) {
    // The stamp lies a day less two seconds back, which leaves exactly two seconds to wait.
    career().lastGotDailyAwardTime = server.now - kDay + 2.0;
    career().lastTrainTime = server.now - 60.0;
    ActivityView::create();
    driver->frames(2);
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), "00:00:02");
    EXPECT_EQ(rowText(ActivityView::kCoinKick, "Panel/time/timeTxt"), "23:59:00");
    EXPECT_FALSE(markerReady(ActivityView::kDailyAward));
    // Dimmed to half: white at half opacity, as the toolkit's 8-bit colour keeps it.
    EXPECT_NEAR(std::get<glm::vec4>(marker(ActivityView::kDailyAward).get("color")).a,
                ActivityView::kNotReadyTint.a, 1.0f / 255.0f);
    // The server clock moves first and the engine second: the row reads the clock again at its
    // tick, so engine time alone would leave the text at 00:00:02.
    server.now += 1.0;
    pass(1.0f);
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), "00:00:01");
    server.now += 1.0;
    pass(1.0f);
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), LM::getText("canGetAward"));
    EXPECT_TRUE(markerReady(ActivityView::kDailyAward));
    // The kick row kept counting beside the other one: 62 seconds have gone since the stamp, and
    // 86400 - 62 = 86338 seconds is 23:58:58.
    EXPECT_EQ(rowText(ActivityView::kCoinKick, "Panel/time/timeTxt"), "23:58:58");
}

TEST_F(ActivityScreensTest, AStampAheadOfTheClockWaitsADayNotUntilTheClockCatchesUp) {
    // Taken literally, this stamp would mean a wait of 31 days: the 30 it lies ahead and the day
    // of the cooldown.
    career().lastGotDailyAwardTime = server.now + 30.0 * kDay;
    openHub();
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), LM::getText("oneDay"));
    // Opening the hub rewrites the stamp itself to the present, so the wait is cut to one full
    // day, and a full day is shown as a text instead of clock digits.
    EXPECT_DOUBLE_EQ(career().lastGotDailyAwardTime, server.now);
}

TEST_F(ActivityScreensTest, RowsRefuseWhatIsNotOpenAndLeadToTheirScreens) {
    // Ten seconds after an award nearly the whole day is still to wait, so the tap must be
    // refused.
    career().lastGotDailyAwardTime = server.now - 10.0;
    // Puts the career one level below the one the events ask for, the closest case that is still
    // refused.
    career().exp = ExpUtil::getExp(ActivityView::kEventLevel - 1);
    ActivityView* hub = openHub();
    ASSERT_TRUE(
        driver->tap("ActivityView/" + ActivityView::part(ActivityView::kDailyAward, "Panel")));
    driver->frames(2);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("getAfterCDDown"));
    EXPECT_EQ(toasts()[0]->color, ActivityView::kRed);
    ASSERT_TRUE(driver->tap("ActivityView/" + ActivityView::part(ActivityView::kEvents, "Panel")));
    driver->frames(2);
    // The first toast is still up, so the count grows to two and the new one is the second.
    ASSERT_EQ(toasts().size(), 2u);
    EXPECT_EQ(toasts()[1]->desc, LM::getText("eventLevelNeed", {"10"}));
    // A refusal leaves the hub open, which is why the same hub can take the third tap below.
    EXPECT_FALSE(hub->leaving());

    ASSERT_TRUE(
        driver->tap("ActivityView/" + ActivityView::part(ActivityView::kCoinKick, "Panel")));
    // One frame is enough to register the tap but too short for the hide animation, so the hub is
    // caught while leaving.
    driver->frames(1);
    EXPECT_TRUE(hub->leaving());
    hub->onClickRender(ActivityView::kDailyAward);  // a second tap while leaving: nothing
    // The next screen is looked for once the hide animation is over; the extra 0.2 seconds is
    // margin.
    pass(hub->hideDuration + 0.2f);
    EXPECT_EQ(engine.findObjectsOfType<CoinKickView>().size(), 1u);
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
    // Had the tap during leaving counted, the award popup would be here beside the coin kick.
    EXPECT_EQ(DailyAwardView::instance(), nullptr);
}

TEST_F(ActivityScreensTest, TheCloseButtonAndAnUnknownRowLeave) {
    ActivityView* hub = openHub();
    ASSERT_TRUE(driver->tap("ActivityView/Panel/closeBtn"));
    pass(hub->hideDuration + 0.2f);
    EXPECT_NE(LeagueMainView::instance(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
    // Clears away the league hub that the close button opened, so the second half starts without
    // it.
    engine.destroy(&LeagueMainView::instance()->gameObject());

    hub = openHub();
    // Called directly, since an index that belongs to no row has nothing on screen to tap.
    hub->onClickRender(7);
    pass(hub->hideDuration + 0.2f);
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
}

// The academy is also entered from the title, with no career: closing its screen goes back to
// the title, never to hubs that need a career.
TEST_F(ActivityScreensTest, TheCoinKickClosedWithoutACareerGoesBackToTheTitle) {
    // An empty scene under this name gives the load a target, so the active scene can be checked
    // by name at the end.
    engine.defineScene("StartScene", [](Engine&) {});
    // From here on no career is loaded, which is what makes the close button choose the title.
    CookieForLeague::clearCurrentLeagueData();
    ASSERT_NE(CoinKickView::create(), nullptr);
    ASSERT_TRUE(driver->waitFor("CoinKickView/Panel"));
    pass(1.0f);  // slid in
    ASSERT_TRUE(driver->tap("CoinKickView/bottom/closeBtn"));
    pass(CoinKickView::kLeaveDelay + 0.2f);
    EXPECT_EQ(engine.activeScene(), "StartScene");
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
    // The server clock is synchronised here, so the gate would be as wrong as either hub.
    EXPECT_EQ(ConnectInternetView::instance(), nullptr);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
}

TEST_F(ActivityScreensTest, TheAwardIsRevealedPaidAndClosedBackToTheHub) {
    career().getDailyAwardNum = 7;  // the eighth award
    // Both balances are read before the popup opens, so the later checks measure what this one
    // award added.
    const int coins = career().coin;
    const int gems = career().gems;
    // False opens the ordinary daily award; the popup that follows a watched video has fromAD set
    // instead.
    DailyAwardView* popup = DailyAwardView::create(false);
    ASSERT_NE(popup, nullptr);
    driver->frames(2);
    // The amounts are settled as the popup opens, well before anything is paid.
    EXPECT_EQ(popup->coins, 80);
    EXPECT_EQ(popup->gems, 2);
    EXPECT_EQ(popup->rounds, 1);
    EXPECT_EQ(text("DailyAwardView/Panel/rows/coinRender/Panel/Text"),
              LM::getText("coin") + " +80");
    EXPECT_FALSE(shownAt(engine, "DailyAwardView/Panel/adBtn")) << "no video is ready";
    // A tap blocker that is not empty means a tap would not land: the popup cannot be closed
    // before its buttons have come in.
    EXPECT_FALSE(driver->tapBlocker("DailyAwardView/Panel/closeBtn").empty());
    // The shop refuses to open on top of the award: the command returns false, no ItemView appears
    // and one hint is raised.
    EXPECT_FALSE(ShowBuyCoinViewCommand().excute(false, false)) << "not over the award";
    EXPECT_EQ(ItemView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<GameHint>().size(), 1u) << "a hint says why";
    // Payment falls at kRowsAt. This stops about 0.2 seconds short of it, and the 0.4 seconds
    // below cross it, so both sides of the moment are checked.
    pass(DailyAwardView::kRowsAt - 0.2f);
    EXPECT_FALSE(popup->paid());
    pass(0.4f);
    EXPECT_TRUE(popup->paid());
    EXPECT_EQ(career().coin, coins + 80);
    EXPECT_EQ(career().gems, gems + 2);
    EXPECT_EQ(career().getDailyAwardNum, 8);
    EXPECT_DOUBLE_EQ(career().lastGotDailyAwardTime, server.now);
    // The buttons follow the payment by kButtonsAfter; the remainder gives them time to come in
    // before the tap.
    pass(DailyAwardView::kButtonsAfter + 0.6f);
    EXPECT_TRUE(driver->waitFor("DailyAwardView/Panel/closeBtn"));
    ASSERT_TRUE(driver->tap("DailyAwardView/Panel/closeBtn"));
    pass(popup->hideDuration + 0.2f);
    EXPECT_EQ(DailyAwardView::instance(), nullptr);
    // The test never opened the hub itself: closing the popup creates it.
    EXPECT_EQ(engine.findObjectsOfType<ActivityView>().size(), 1u);
    // The server clock has not moved since the payment, so the full day is left and the row shows
    // the one-day text.
    EXPECT_EQ(rowText(ActivityView::kDailyAward, "Panel/time/timeTxt"), LM::getText("oneDay"));
}

TEST_F(ActivityScreensTest, AVideoPaysTheNextAwardAtOnce) {
    // Installed before the popup is created, so that it finds a video ready and shows the ad
    // button.
    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    DailyAwardView* first = DailyAwardView::create(false);
    driver->frames(2);
    EXPECT_TRUE(shownAt(engine, "DailyAwardView/Panel/adBtn"));
    pass(DailyAwardView::kRowsAt + DailyAwardView::kButtonsAfter + 0.5f);
    ASSERT_TRUE(first->paid());
    ASSERT_TRUE(driver->tap("DailyAwardView/Panel/adBtn"));
    ASSERT_EQ(ads.rewardedShows, 1);
    // Moves the clock between the two payments. Without these five seconds both stamps would be
    // equal, and the stamp check below could not tell whether the second award wrote its own.
    server.now += 5.0;
    ads.watchToEnd();
    driver->frames(2);
    // The reward opens a fresh popup instead of reusing the first one, so the pointer has to be
    // fetched again.
    DailyAwardView* second = DailyAwardView::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->fromAD);
    pass(DailyAwardView::kRowsAt + 0.5f);
    // By now the first popup has gone, and only the one opened by the video remains.
    EXPECT_EQ(engine.findObjectsOfType<DailyAwardView>().size(), 1u);
    EXPECT_TRUE(second->paid()) << "paid although the day has just begun again";
    // A new career starts at zero: one award for the day and one for the video.
    EXPECT_EQ(career().getDailyAwardNum, 2);
    EXPECT_DOUBLE_EQ(career().lastGotDailyAwardTime, server.now);
    EXPECT_FALSE(shownAt(engine, "DailyAwardView/Panel/adBtn")) << "no second video";
    // Called directly because the button is hidden; the number of shows must stay at one, so the
    // refusal lies in the method as well as in the button.
    second->onAd();
    EXPECT_EQ(ads.rewardedShows, 1);
}

TEST_F(ActivityScreensTest, AVideoClosedUnpaidGivesTheButtonsBackAndAClosedPopupTakesNoReward) {
    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    DailyAwardView* popup = DailyAwardView::create(false);
    // Runs past the payment, so the first award is already counted before the video starts.
    pass(DailyAwardView::kRowsAt + DailyAwardView::kButtonsAfter + 0.5f);
    popup->onAd();
    // While the video is taken to be running, the buttons do not accept taps.
    EXPECT_FALSE(driver->tapBlocker("DailyAwardView/Panel/closeBtn").empty());
    // No reward has arrived. After kAdReturn the popup gives the buttons back by itself, so a
    // video that was closed early cannot leave the player stuck.
    pass(DailyAwardView::kAdReturn + 0.2f);
    EXPECT_TRUE(driver->tapBlocker("DailyAwardView/Panel/closeBtn").empty());
    popup->close();
    pass(popup->hideDuration + 0.2f);
    ads.watchToEnd();  // the reward arrives after the player left
    driver->frames(2);
    EXPECT_EQ(DailyAwardView::instance(), nullptr);
    // Only the award paid before the video counts; the late reward neither opens a popup nor
    // raises the number.
    EXPECT_EQ(career().getDailyAwardNum, 1);
}

TEST_F(ActivityScreensTest, WithoutAVideoTheAdButtonOnlyWarns) {
    DailyAwardView* popup = DailyAwardView::create(false);
    driver->frames(2);
    // The button is not shown without a video, so the method is called directly to reach its
    // warning.
    popup->onAd();
    driver->frames(2);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("noAdsForNow"));
}

TEST_F(ActivityScreensTest, AnUnsynchronisedClockOpensTheGateInstead) {
    server.ready = false;
    // Null means that the hub did not open; the gate was opened in its place.
    EXPECT_EQ(ActivityView::create(), nullptr);
    EXPECT_EQ(ActivityView::create(), nullptr);  // a second tap: still one gate
    driver->frames(2);
    ASSERT_EQ(engine.findObjectsOfType<ConnectInternetView>().size(), 1u);
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
    // The panel zooms in, and the tap waits for its full size.
    ASSERT_TRUE(driver->waitForFullScale("ConnectInternetView/Panel"));
    // No clock object answers here: the round fails, the button comes back a second later.
    ASSERT_TRUE(driver->tap(std::string("ConnectInternetView/") + ConnectInternetView::kRetryBtn));
    // A single frame catches the message of the running round, before the retry delay puts the old
    // one back.
    driver->frames(1);
    EXPECT_EQ(text(std::string("ConnectInternetView/") + ConnectInternetView::kMessage),
              LM::getText("connecting"));
    pass(ConnectInternetView::kRetryAgainDelay + 0.1f);
    EXPECT_EQ(text(std::string("ConnectInternetView/") + ConnectInternetView::kMessage),
              LM::getText("no_internet"));
    ASSERT_TRUE(driver->tap("ConnectInternetView/Panel/closeBtn"));
    pass(1.5f);
    EXPECT_TRUE(engine.findObjectsOfType<ConnectInternetView>().empty());
    EXPECT_NE(LeagueMainView::instance(), nullptr) << "given up: the career hub";
    EXPECT_TRUE(engine.findObjectsOfType<ActivityView>().empty());
}

// From the title there is no career: giving up at the gate leaves the player on the title, for
// the hub and the events list alike.
TEST_F(ActivityScreensTest, GivingUpAtTheGateWithoutACareerStaysOnTheTitle) {
    // Set once for both turns of the loop, since nothing in it synchronises the clock.
    server.ready = false;
    CookieForLeague::clearCurrentLeagueData();
    // The two entries report the gate differently: open() returns true because something was
    // shown, while create() returns null because there is no hub. Each turn also needs the gate of
    // the turn before to be gone, which the loop checks.
    for (bool events : {false, true}) {
        SCOPED_TRACE(events ? "events" : "activity hub");
        if (events) {
            EXPECT_TRUE(EventView::open()) << "the gate stands in for the list";
        } else {
            EXPECT_EQ(ActivityView::create(), nullptr);
        }
        ASSERT_TRUE(driver->waitForFullScale("ConnectInternetView/Panel"));
        ASSERT_TRUE(driver->tap("ConnectInternetView/Panel/closeBtn"));
        pass(1.5f);
        EXPECT_TRUE(engine.findObjectsOfType<ConnectInternetView>().empty());
        EXPECT_EQ(LeagueMainView::instance(), nullptr);
        EXPECT_TRUE(engine.findObjectsOfType<EventView>().empty());
    }
}

TEST_F(ActivityScreensTest, ARetryOnASynchronisedClockClosesTheGateOnTheHub) {
    server.ready = false;
    ActivityView::create();
    driver->frames(2);
    auto* gate = engine.findObjectOfType<ConnectInternetView>();
    ASSERT_NE(gate, nullptr);
    // The clock becomes ready before the retry, so the gate can close without a new round over the
    // web.
    server.ready = true;
    gate->retry();
    gate->retry();  // a second try while closing
    pass(1.5f);
    EXPECT_TRUE(engine.findObjectsOfType<ConnectInternetView>().empty());
    // One hub after two retries: the call made while closing must not run the continuation again.
    EXPECT_EQ(engine.findObjectsOfType<ActivityView>().size(), 1u);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
    EXPECT_TRUE(toasts().empty()) << "already connected: no toast";
}

TEST_F(ActivityScreensTest, ARetryThatReachesATimeSourceOpensTheHubWithAGreenToast) {
    auto web = std::make_unique<CannedWeb>();
    // Ownership moves into the engine below; this reference lets the test change the answer
    // afterwards.
    CannedWeb& canned = *web;
    canned.answer.error = "no route to host";  // the launch round fails
    engine.setWeb(std::move(web));
    GMTTimer& timer = GMTTimer::create();  // the clock of the game, in the test clock's place
    // Gives the launch round time to take the failing answer, which leaves the timer unready and
    // so brings up the gate.
    driver->frames(3);
    ASSERT_FALSE(timer.isReady());
    EXPECT_EQ(ActivityView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("ConnectInternetView/Panel"));

    // The time is carried by the date header alone, so a reply without a body is enough to set the
    // clock.
    canned.answer = {200, "", {{"date", "Fri, 18 Dec 2026 01:42:34 GMT"}}, ""};
    ASSERT_TRUE(driver->tap(std::string("ConnectInternetView/") + ConnectInternetView::kRetryBtn));
    driver->frames(3);
    EXPECT_TRUE(timer.isReady());
    // Unlike a retry on a clock that was already synchronised, a round that had to reach the
    // source announces its success.
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("connected"));
    EXPECT_EQ(toasts()[0]->color, glm::vec4(0, 1, 0, 1));
    pass(1.5f);
    EXPECT_TRUE(engine.findObjectsOfType<ConnectInternetView>().empty());
    EXPECT_EQ(engine.findObjectsOfType<ActivityView>().size(), 1u);
}

// The badge is lit when the clock is synchronised, the career is past round three of its first
// season, and at least one of the award and the kick is ready. Each case changes one of these
// conditions.
TEST_F(ActivityScreensTest, TheBadgeKeepsQuietForThreeRoundsAndGoesOutOnceAllIsTaken) {
    struct Case {
        const char* what;
        bool synchronised;
        int season, round;
        // Seconds since each was last taken. 1e10 is far beyond a day, so it stands for ready, and
        // 10 for taken just now. Exactly kDay leaves nothing to wait and already counts as ready.
        double awardAgo, kickAgo;
        bool lit;
    };
    const Case cases[] = {
        {"a new career's first round", true, 1, 1, 1e10, 1e10, false},
        {"round three", true, 1, 3, 1e10, 1e10, false},
        {"round four", true, 1, 4, 1e10, 1e10, true},
        {"a later season's first round", true, 2, 1, 1e10, 1e10, true},
        {"only the kick ready", true, 1, 4, 10.0, kDay, true},
        {"only the award ready", true, 1, 4, kDay, 10.0, true},
        {"both taken today", true, 1, 4, 10.0, 10.0, false},
        {"an unsynchronised clock", false, 1, 4, 1e10, 1e10, false},
    };
    // Any element serves as the badge.
    GameObject* badge = UiElement::instantiate("ui/controls/PulseHint");
    ASSERT_NE(badge, nullptr);
    auto* element = badge->getComponent<UiElement>();
    auto* shows = badge->addComponent<ShowWhenHaveActivity>();
    EXPECT_FLOAT_EQ(element->alpha(), 0.0f) << "dark until it first looks";
    for (const Case& c : cases) {
        server.ready = c.synchronised;
        career().season = c.season;
        career().round = c.round;
        career().lastGotDailyAwardTime = server.now - c.awardAgo;
        career().lastTrainTime = server.now - c.kickAgo;
        // The badge looks at the career at intervals, so a changed case shows only after a full
        // interval has passed.
        pass(ShowWhenHaveActivity::kLookEvery + 0.1f);
        EXPECT_FLOAT_EQ(element->alpha(), c.lit ? 1.0f : 0.0f) << c.what;
        shows->refresh();
    }
}

}  // namespace
}  // namespace brv::test
