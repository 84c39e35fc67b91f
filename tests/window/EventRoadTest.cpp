// A downloaded event played by touch in the game's own window: a new career at the level the
// events open at, the more menu, the events screen (as the shipped events file fills it), a
// side chosen, the pre-match screen taking the gems, the match played through, and the result
// popup paying the event's coins and experience; then the skill screen, which returns to the
// events screen where the won event shows its score. The events screen and the result popup
// are also seen on a wide (3:4) and a tall (9:21) window. Screenshots event_road_*.
#include "career/player/ExpUtil.hpp"
#include "data/config/GlobalSetting.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventLoader.hpp"
#include "economy/events/EventUtil.hpp"
#include "ui/activity/EventRender.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "window/RoadFixture.hpp"
#include "window/WindowShapes.hpp"

namespace brv::test {
namespace {

// The time servers' answer, fixed at the start of 2027.
class SynchronisedClock final : public ServerClock {
public:
    bool isReady() const override { return true; }
    double nowServerSeconds() const override { return 1798761600.0; }
};

class EventRoadTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (IsSkipped()) return;
        ServerClock::install(&clock);
        // Every chance scores and the player's side plays at its strongest: the match is won.
        kicks_.result = [](const LevelDataCondition&, MatchSimulator&) { return goal(); };
        GlobalSetting::myAbilityMultiper = GlobalSetting::kMaxAbility;
    }
    void TearDown() override {
        ServerClock::uninstall(&clock);
        RoadFixture::TearDown();
    }
    EventRender* firstRow() {
        EventRender* first = nullptr;
        for (EventRender* row : engine->findObjectsOfType<EventRender>())
            if (row->gameObject().activeInHierarchy() &&
                (!first || row->renderOrder < first->renderOrder))
                first = row;
        return first;
    }

    SynchronisedClock clock;
};

TEST_F(EventRoadTest, AnEventIsChosenPlayedWonAndPaidByTouch) {
    shotPrefix = "event_road";
    startGame();
    createCareer(kPlayer, false);
    if (HasFatalFailure()) return;
    LeagueStatusVO& career = *CookieForLeague::currentLeagueData();
    career.exp = ExpUtil::getExp(EventUtil::kMinPlayerLevel);
    career.gems = 5;
    EventLoader::create();  // no address set: the shipped events
    driver->frames(2);
    ASSERT_FALSE(EventConfProxy::instance().getEventList().empty());

    tap("LeagueMainView/Panel/btns/moreBtn");
    arrive("more", "MoreView/Panel");
    tap("MoreView/Panel/btns/eventBtn/Panel");
    arrive("events", "EventView/Panel/mask/list/content");
    lookOnEveryShape(*host, *driver, "event_road_events");
    EventRender* row = firstRow();
    ASSERT_NE(row, nullptr);
    const EventVO event = *row->event();

    tap(*row->gameObject().find("btnsObj/btn1"));
    const int gems = career.gems;
    const int coins = career.coin;
    const int exp = career.exp;
    playFromPreMatch("event");
    if (HasFatalFailure()) return;
    EXPECT_EQ(career.gems, gems - event.costGems) << "the pre-match screen took the price";

    ASSERT_TRUE(framesUntil([] { return EventMatchResultView::instance() != nullptr; }, 600));
    ASSERT_TRUE(driver->waitForFullScale("EventMatchResultView/Panel"));
    arrive("result", "EventMatchResultView/Panel/okBtn", 30);
    ASSERT_TRUE(EventMatchResultView::instance()->isWin());
    lookOnEveryShape(*host, *driver, "event_road_result");
    tap("EventMatchResultView/Panel/okBtn");
    driver->frames(5);
    EXPECT_EQ(career.coin, coins + event.awardCoins);
    EXPECT_EQ(career.exp, exp + event.exp);
    ASSERT_EQ(career.finishedEvents.size(), 1u);
    EXPECT_EQ(career.finishedEvents[0].id, event.id);

    // Points wait at this level: the skill screen, then back to the events.
    ASSERT_TRUE(framesUntil([] { return AssignSkillView::instance() != nullptr; }, 200));
    EXPECT_TRUE(AssignSkillView::instance()->backToEventView);
    arrive("skills", "AssignSkillView/Panel");
    driver->back();
    arrive("events_after", "EventView/Panel/mask/list/content");
    row = firstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isDone());
    EXPECT_FALSE(row->gameObject().find("btnsObj")->activeInHierarchy());
}

}  // namespace
}  // namespace brv::test
