// The events screen, its rows and the event result popup in the real toolkit (offscreen) on a
// new career of the shipped world: open events with teams, reward and countdown, a won event's
// score, the retry of a download that failed (also when the screen closes before the answer),
// an event that closes on screen, choosing a side with and without the gems, the no-internet
// gate, and the result popup paying a win once and sending the player on.
#include "EveryLook.hpp"
#include "OffscreenToolkit.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/career/PlayerSkillVO.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventLoader.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/EventRender.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/shop/ItemView.hpp"

namespace brv::test {
namespace {

// Prefix for paths the driver looks up from the scene's root. Paths given to text and shown start
// below the view itself, at "Panel/".
constexpr const char* kView = "EventView/Panel/";
constexpr double kNow = 1798675200.0;  // 2026-12-31 00:00:00 on the server clock
constexpr int kClub = 9;               // Heywick City
constexpr int kNation = 10001;         // Spain

// Server time stands still until a test writes now, however many frames run. With ready false it
// plays a game that has no server time.
class TestClock final : public ServerClock {
public:
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
    bool ready = true;
    double now = kNow;
};

// A web client whose one request finishes when the test answers it.
class HeldWeb final : public WebClient {
public:
    // The test sets the fields directly, and the code under test sees the outcome through done and
    // response. A cancel also counts as finished, but with an error.
    struct Held final : WebRequest {
        bool done() const override { return finished; }
        const WebResponse& response() const override { return answer; }
        void cancel() override {
            finished = true;
            answer.error = "cancelled";
        }
        bool finished = false;
        WebResponse answer;
    };
    // The callback is dropped, so an answer is only noticed by whoever polls the request in a
    // later frame. Each request is kept in order, which lets a test answer the newest.
    std::shared_ptr<WebRequest> send(const std::string&, const WebOptions&, Callback) override {
        sent.push_back(std::make_shared<Held>());
        return sent.back();
    }
    // Needs at least one request sent before, since it fills in the last one. finished is set
    // last, after the response is complete.
    void answer(const std::string& body) {
        sent.back()->answer.status = 200;
        sent.back()->answer.body = body;
        sent.back()->finished = true;
    }
    std::vector<std::shared_ptr<Held>> sent;
};

// Builds one event between kClub as the first team and kNation as the second; the caller's list
// gets its root element in events. endDate is written year.month.day, and the event stays open
// through the whole of that day.
std::string event(const std::string& id, const std::string& endDate, int cost = 2) {
    return "<event><id>" + id + "</id><name>Night " + id + "</name><team1>" +
           std::to_string(kClub) + "</team1><team2>" + std::to_string(kNation) +
           "</team2><endDate>" + endDate + "</endDate><award>1500</award><exp>200</exp><cost>" +
           std::to_string(cost) + "</cost><haveET>1</haveET></event>";
}

// Bases are built in the order listed, so the toolkit is up before the window test is constructed
// and goes down after it.
class EventScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    EventScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        // Only a pointer is installed, so the destructor takes the clock out again before this
        // member is destroyed.
        ServerClock::install(&clock);
        engine.defineScene("LeagueScene", [](Engine&) {});
        engine.loadScene("LeagueScene");
        driver->frames(1);
        career().exp = 5000;
        // Enough for the default price of 2, so only tests that lower it meet a shortage.
        career().gems = 10;
    }
    ~EventScreensTest() override {
        ServerClock::uninstall(&clock);
        // Saves still running must end here, because careerFile is destroyed right after this
        // body.
        SaveLeagueThread::finishAll();
        EnergyControler::destroy();
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    static void events(const std::string& list) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // remaining checks.
        ASSERT_TRUE(EventConfProxy::instance().initData("<Events>" + list + "</Events>"));
    }
    EventView* openView() {
        EventView* view = EventView::create();
        // ASSERT needs a function returning void, so a failure is only recorded here and the
        // caller receives null.
        EXPECT_NE(view, nullptr);
        driver->frames(60);  // slid in, rows built and drawn
        return view;
    }
    std::vector<EventRender*> rows() const {
        std::vector<EventRender*> out;
        // Rows that are inactive or already being destroyed are still found by type, so they are
        // dropped before counting. The search order is not relied on; renderOrder gives the order
        // on screen.
        for (EventRender* r : engine.findObjectsOfType<EventRender>())
            if (r->gameObject().activeInHierarchy() && !r->destroying()) out.push_back(r);
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
        return out;
    }
    static std::string text(const GameObject& root, std::string_view path) {
        GameObject* object = root.find(std::string(path));
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        // A missing object or label yields a marker with its path, so a comparison fails and its
        // message tells which part was not there.
        return label ? label->text() : std::string("<none: " + std::string(path) + ">");
    }
    static bool shown(const GameObject& root, std::string_view path) {
        GameObject* object = root.find(std::string(path));
        // Uses the state in the hierarchy, so a part under a hidden parent counts as hidden. A
        // part that does not exist reads as not shown too.
        return object && object->activeInHierarchy();
    }
    // Call it only while the events screen is open, as the instance is dereferenced without a
    // check.
    GameObject& screen() { return EventView::instance()->gameObject(); }
    // Turns seconds into frames at 60 a second, plus two for rounding and for the frame that acts
    // on a timer: 1.1 s gives 66 + 2 = 68 frames.
    void waitSeconds(float s) { driver->frames(static_cast<int>(s * 60.0f) + 2); }

    HubCareer careerFile;
    TestClock clock;
};

TEST_F(EventScreensTest, OpenEventsShowTeamsRewardPriceAndTimeLeft) {
    // The end of 2026.12.30 is exactly kNow, so "closed" tests the boundary: an event is over at
    // that very second. The other two have 172800 s left.
    events(event("open", "2027.1.1") + event("closed", "2026.12.30") +
           event("free", "2027.1.1", 0));
    openView();
    auto list = rows();
    ASSERT_EQ(list.size(), 2u) << "the closed event is not listed";
    const GameObject& row = list[0]->gameObject();
    auto club = TeamsConfigProxy::instance().getTeamVOByID(kClub);
    auto nation = TeamsConfigProxy::instance().getTeamVOByID(kNation);
    EXPECT_EQ(text(row, "titleTxt"), "Night open");
    EXPECT_EQ(text(row, "team1/name"), club->name);
    EXPECT_EQ(text(row, "team2/name"), nation->name);
    EXPECT_TRUE(shown(row, "team1/crest"));
    EXPECT_FALSE(shown(row, "team1/flag"));
    EXPECT_TRUE(shown(row, "team2/flag")) << "a national team shows its flag";
    EXPECT_FALSE(shown(row, "team2/crest"));
    EXPECT_EQ(text(row, "reward/awardTxt"), "1500");
    EXPECT_EQ(text(row, "reward/expTxt"), "200");
    EXPECT_EQ(text(row, "btnsObj/btn1/cost"), "-2");
    EXPECT_EQ(text(row, "btnsObj/btn2/Text"), LM::getText("playFor_", nation->name));
    EXPECT_EQ(text(row, "pointTxt"), "-");
    // Two days to the end of the closing day of 2027.1.1.
    EXPECT_EQ(text(row, "time/timeTxt"), LM::getText("eventEndTime_", "2d 00:00:00"));
    // 172800 - 61 = 172739 s, which is 1 day and 86339 s, or 23:58:59. The wait after it gives the
    // row time to redraw its countdown from the moved clock.
    clock.now += 61;
    waitSeconds(1.1f);
    EXPECT_EQ(text(row, "time/timeTxt"), LM::getText("eventEndTime_", "1d 23:58:59"));
    EXPECT_EQ(text(list[1]->gameObject(), "btnsObj/btn1/cost"), "-0");
    EXPECT_FALSE(shown(screen(), "Panel/noEventObj"));
    EXPECT_FALSE(shown(screen(), "Panel/retryObj"));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    EXPECT_TRUE(driver->screenshot("events_list"));
}

TEST_F(EventScreensTest, AWonEventShowsItsScoreAndMarkerAndCannotBePlayedAgain) {
    events(event("won", "2027.1.1"));
    // The fields are the event's id, the goals of its first and second team, and the team the
    // player chose.
    career().finishedEvents.push_back({"won", 3, 1, kClub});
    openView();
    ASSERT_EQ(rows().size(), 1u);
    EventRender& row = *rows()[0];
    EXPECT_EQ(text(row.gameObject(), "pointTxt"), "3  :  1");
    EXPECT_TRUE(shown(row.gameObject(), "doneObj"));
    EXPECT_FALSE(shown(row.gameObject(), "btnsObj"));
    EXPECT_EQ(text(row.gameObject(), "time/timeTxt"), LM::getText("eventDone"));
    // The row's buttons are hidden, so the call is made directly: the row itself must refuse a
    // finished event. The wait then gives a wrongly started match time to show up.
    row.startMatch(true);
    waitSeconds(1.2f);
    EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_TRUE(driver->screenshot("events_won"));
}

TEST_F(EventScreensTest, RetryWaitsForTheDownloadAndAClosedScreenIgnoresTheAnswer) {
    auto web = std::make_unique<HeldWeb>();
    // The engine takes ownership of the client, so this reference is kept to answer requests
    // later. It is valid as long as the engine holds that client.
    HeldWeb& held = *web;
    engine.setWeb(std::move(web));
    // The address has to be in the settings before the loader is created, as the loader starts its
    // download from there.
    engine.settings().setString(EventLoader::kUrlSetting, "https://events.invalid/events.xml");
    EventLoader::create();
    driver->frames(2);  // the launch download, still running
    openView();
    // A download without an answer is not an empty list, so the screen offers a retry and not the
    // "no events" notice.
    EXPECT_TRUE(shown(screen(), "Panel/retryObj"));
    EXPECT_FALSE(shown(screen(), "Panel/noEventObj"));
    EXPECT_EQ(text(screen(), "Panel/retryObj/loadingTxt"), LM::getText("noEvent2"));
    EXPECT_TRUE(driver->screenshot("events_retry"));

    ASSERT_TRUE(driver->tap(std::string(kView) + "retryObj/retryBtn"));
    driver->frames(2);
    EXPECT_EQ(text(screen(), "Panel/retryObj/loadingTxt"), LM::getText("loading"));
    auto* retry = screen().find("Panel/retryObj/retryBtn")->getComponent<UiButton>();
    // The button stays off while the download runs, so a second tap cannot start another one, and
    // comes back with the answer.
    EXPECT_FALSE(retry->interactable());
    held.answer("<Events>" + event("late", "2027.1.1") + "</Events>");
    driver->frames(3);
    EXPECT_TRUE(retry->interactable());
    EXPECT_FALSE(shown(screen(), "Panel/retryObj"));
    driver->frames(30);
    EXPECT_EQ(rows().size(), 1u);

    // A second retry, and the screen closes before its answer arrives.
    EventView::instance()->refreshView();
    // The list has loaded and the retry button is hidden, so the handler is called directly.
    // onClose follows at once, while the request is still open.
    EventView::instance()->onRetry();
    EventView::instance()->onClose();
    waitSeconds(EventView::kHideDuration + 0.2f);
    EXPECT_EQ(EventView::instance(), nullptr);
    held.answer("<Events>" + event("later", "2027.1.1") + "</Events>");
    driver->frames(3);
    // Closing the screen does not throw the download away: the loader still stores the new events,
    // and only the screen's part in the answer is dropped.
    EXPECT_NE(EventConfProxy::instance().getEventVO("later"), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<ActivityView>().size(), 1u) << "closing leads there";
}

TEST_F(EventScreensTest, AnEventThatClosesOnScreenLeavesTheList) {
    events(event("soon", "2026.12.31"));
    openView();
    ASSERT_EQ(rows().size(), 1u);
    clock.now = kNow + 86400;  // the end of the closing day
    // The times add up: the row notices the end at its next tick, and the view rebuilds its list
    // kRefreshDelay after that.
    waitSeconds(EventRender::kTick + EventView::kRefreshDelay + 0.2f);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shown(screen(), "Panel/noEventObj")) << "an empty list says why";
    EXPECT_TRUE(driver->screenshot("events_none"));
}

TEST_F(EventScreensTest, ChoosingASideOpensThePreMatchScreenOrTheShop) {
    struct Case {
        int cost;
        int gems;
        bool home;
        bool shop;
    } cases[] = {{2, 10, false, false}, {0, 0, true, false}, {2, 1, true, true}};
    for (const Case& c : cases) {
        events(event("e", "2027.1.1", c.cost));
        career().gems = c.gems;
        openView();
        ASSERT_EQ(rows().size(), 1u);
        ASSERT_TRUE(
            driver->tap(*rows()[0]->gameObject().find(c.home ? "btnsObj/btn1" : "btnsObj/btn2")));
        driver->frames(2);
        // The encounter is set right after the tap, before the delay and even when the gems run
        // short. Choosing a side changes only myEventTeam; team1 stays the event's first team.
        const auto& evo = LeagueSession::instance().evo();
        ASSERT_TRUE(evo && evo->isEvent());
        EXPECT_EQ(evo->myEventTeam, c.home ? kClub : kNation);
        EXPECT_EQ(evo->team1, kClub);
        waitSeconds(EventView::kToMatchDelay + 0.2f);
        EXPECT_EQ(career().gems, c.gems) << "the pre-match screen takes the gems";
        if (c.shop) {
            ASSERT_NE(ItemView::instance(), nullptr);
            EXPECT_EQ(ItemView::instance()->tabIndex, ItemView::kMoneyTab);
            EXPECT_TRUE(ItemView::instance()->isBackToEventView);
            ASSERT_NE(EventView::instance(), nullptr) << "it waits under the shop";
            // The events screen is hidden but kept alive under the shop, so closing the shop can
            // bring the same screen back.
            EXPECT_FALSE(screen().getComponent<UiElement>()->item().visible());
            ItemView::instance()->close();
            waitSeconds(ItemView::kHideDuration + 0.7f);
            EXPECT_TRUE(screen().getComponent<UiElement>()->item().visible());
            EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
            continue;
        }
        ASSERT_NE(ConfirmNextMatchView::instance(), nullptr);
        EXPECT_EQ(ConfirmNextMatchView::instance()->costGems(), c.cost);
        EXPECT_EQ(EventView::instance(), nullptr);
        // Clears the pre-match screen, so the next case's check cannot be met by this one.
        engine.destroy(&ConfirmNextMatchView::instance()->gameObject());
        driver->frames(2);
    }
}

TEST_F(EventScreensTest, WithoutTheServerTimeTheGateOpensAndGivesWayToTheHub) {
    clock.ready = false;
    // create returns null without server time but puts up the internet gate itself. The language
    // test below relies on that. open reports true when the gate is what opened.
    EXPECT_EQ(EventView::create(), nullptr);
    EXPECT_TRUE(EventView::open()) << "the gate is open";
    ASSERT_TRUE(driver->waitForFullScale("ConnectInternetView/Panel"));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    EXPECT_TRUE(driver->screenshot("events_gate"));
    driver->frames(30);
    ASSERT_TRUE(driver->tap("ConnectInternetView/Panel/closeBtn"));
    waitSeconds(1.0f);
    EXPECT_EQ(engine.find("ConnectInternetView"), nullptr);
    EXPECT_EQ(EventView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<LeagueMainView>().size(), 1u);
}

class EventResultTest : public EventScreensTest {
protected:
    // Leaves the session as a played event match would and opens the result popup on it. Event "e"
    // must be loaded first, since it is dereferenced. The encounter is set before create, because
    // the goals alone do not tell which side the player took: 0-1 is a win only with playForHome
    // false.
    EventMatchResultView* finish(int team1Goals, int team2Goals, bool playForHome = true) {
        auto e = EventConfProxy::instance().getEventVO("e");
        EncounterVO evo;
        evo.team1 = e->team1;
        evo.team2 = e->team2;
        evo.eventVO = e;
        evo.myEventTeam = playForHome ? e->team1 : e->team2;
        LeagueSession::instance().setEvo(evo);
        MatchResult result;
        result.team1 = e->team1;
        result.team2 = e->team2;
        result.team1Goals = team1Goals;
        result.team2Goals = team2Goals;
        EventMatchResultView* view = EventMatchResultView::create(result);
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("EventMatchResultView/Panel"));
        return view;
    }
    // Every skill at the top, so no point waits at any level this career reaches here.
    static void noSkillPoints() {
        PlayerSkillVO& s = *career().skill;
        s.power = s.spin = s.drop = s.volly = s.dribble = 100;
    }
};

TEST_F(EventResultTest, AWinPaysOnceRecordsTheEventAndReturnsToTheEvents) {
    events(event("e", "2027.1.1") + event("other", "2027.1.1"));
    // "gone" is not among the loaded events and "other" is. Recording the win drops the first and
    // appends "e", so the size stays 2.
    career().finishedEvents = {{"gone", 1, 0, kClub}, {"other", 2, 0, kClub}};
    const int coins = career().coin;
    const int exp = career().exp;
    // Waiting skill points would send the player to the skill screen, and this test follows the
    // way back to the events.
    noSkillPoints();
    EventMatchResultView* view = finish(0, 1, false);  // for the second team, 0-1 is a win
    ASSERT_TRUE(view->isWin());
    GameObject& root = view->gameObject();
    EXPECT_EQ(text(root, "Panel/resTxt"), LM::getText("win"));
    EXPECT_TRUE(shown(root, "Panel/awardObj"));
    EXPECT_FALSE(shown(root, "Panel/loseHint"));
    EXPECT_EQ(text(root, "Panel/awardObj/awardTxt"), "1500");
    EXPECT_TRUE(driver->screenshot("event_result_win"));
    ASSERT_TRUE(driver->tap("EventMatchResultView/Panel/okBtn"));
    // The view outlives the tap until kNextDelay has passed, so the pointer still works. The
    // second close must not pay again.
    view->onClose();  // a second press pays nothing more
    EXPECT_EQ(career().coin, coins + 1500);
    EXPECT_EQ(career().exp, exp + 200);
    ASSERT_EQ(career().finishedEvents.size(), 2u) << "the record of a dropped event went";
    EXPECT_EQ(career().finishedEvents[0].id, "other");
    // Goals are stored in the event's team order, not the player's, so this win for the second
    // team is kept as 0, 1.
    EXPECT_EQ(career().finishedEvents[1], (EventMatchResultVO{"e", 0, 1, kNation}));
    waitSeconds(EventMatchResultView::kNextDelay + 0.3f);
    EXPECT_EQ(EventMatchResultView::instance(), nullptr);
    EXPECT_NE(EventView::instance(), nullptr);
}

TEST_F(EventResultTest, ADrawIsNoWinAndPaysNothing) {
    events(event("e", "2027.1.1"));
    const int coins = career().coin;
    EventMatchResultView* view = finish(2, 2);
    EXPECT_FALSE(view->isWin());
    GameObject& root = view->gameObject();
    EXPECT_EQ(text(root, "Panel/resTxt"), LM::getText("uncomplete"));
    EXPECT_FALSE(shown(root, "Panel/awardObj"));
    EXPECT_TRUE(shown(root, "Panel/loseHint"));
    UiValue tint = root.find("Panel/res")->getComponent<UiElement>()->get("color");
    // The colour comes back as a variant. Checking its type first keeps std::get from throwing in
    // the loop.
    ASSERT_TRUE(std::holds_alternative<glm::vec4>(tint));
    for (int c = 0; c < 4; ++c)  // kept in 8 bits a channel
        EXPECT_NEAR(std::get<glm::vec4>(tint)[c], view->loseColor[c], 1.0f / 255.0f) << c;
    EXPECT_TRUE(driver->screenshot("event_result_draw"));
    view->onClose();
    EXPECT_EQ(career().coin, coins);
    EXPECT_TRUE(career().finishedEvents.empty()) << "the event stays open";
}

TEST_F(EventResultTest, SkillPointsWaitingGoToTheSkillScreenWhichReturnsToTheEvents) {
    events(event("e", "2027.1.1"));
    // The way to the skill screen depends on unspent points, so the test stops here if the career
    // has none.
    ASSERT_GT(StatisticsUtil::enableSkills(), 0);
    EventMatchResultView* view = finish(1, 0);
    view->onClose();
    waitSeconds(EventMatchResultView::kNextDelay + 0.3f);
    ASSERT_NE(AssignSkillView::instance(), nullptr);
    EXPECT_TRUE(AssignSkillView::instance()->backToEventView);
    EXPECT_EQ(EventView::instance(), nullptr);
    AssignSkillView::instance()->close();
    waitSeconds(AssignSkillView::kHideDuration + 0.3f);
    EXPECT_NE(EventView::instance(), nullptr);

    // A retired career goes straight back to the events.
    engine.destroy(&EventView::instance()->gameObject());
    driver->frames(2);
    // Retirement outranks skill points: the screen above was closed without spending them, yet the
    // player is not sent there.
    career().retired = true;
    finish(1, 0)->onClose();
    waitSeconds(EventMatchResultView::kNextDelay + 0.3f);
    EXPECT_EQ(AssignSkillView::instance(), nullptr);
    EXPECT_NE(EventView::instance(), nullptr);
}

TEST_F(EventResultTest, EveryScreenReadsInEveryLanguage) {
    events(event("e", "2027.1.1") + event("won", "2027.1.1"));
    // One finished and one open event put both forms of a row, the score with its marker and the
    // buttons, into the same picture.
    career().finishedEvents.push_back({"won", 2, 1, kClub});
    // The screen is handed over as a function so that it can be opened afresh for a look. Null
    // tells that it did not open.
    inEveryLook(engine, *host, *driver, "events", [&]() -> GameObject* {
        EventView* view = openView();
        return view ? &view->gameObject() : nullptr;
    });
    inEveryLook(engine, *host, *driver, "event_result_draw", [&]() -> GameObject* {
        EventMatchResultView* view = finish(1, 1);
        return view ? &view->gameObject() : nullptr;
    });
    // Comes after the two looks above, because the events screen needs the server time and only
    // the gate appears without it.
    clock.ready = false;
    inEveryLook(engine, *host, *driver, "events_gate", [&]() -> GameObject* {
        // The result is ignored, as it is null by design here. The gate is found by its name once
        // its panel has grown to full size.
        EventView::create();
        return driver->waitForFullScale("ConnectInternetView/Panel")
                   ? engine.find("ConnectInternetView")
                   : nullptr;
    });
}

}  // namespace
}  // namespace brv::test
