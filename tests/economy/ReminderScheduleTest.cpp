// The reminders to come back, as the desktop keeps them in its schedule file: what leaving the
// game schedules at each age of the installation, that coming back clears it, that quitting
// schedules too, and that the installation moment is stored once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "economy/notify/LocalNotificationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/LocalNotifications.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"

namespace brv {
namespace {

namespace fs = std::filesystem;
using Service = LocalNotificationService;
// Two units are in play: fire times are compared in ticks, while the test clock is moved in
// milliseconds.
constexpr int64_t kHour = Service::kTicksPerHour;
constexpr int64_t kMinuteMillis = 60'000;

class ReminderScheduleTest : public testing::Test {
protected:
    // The data folder and the test clock are in place before the service exists, so its first
    // frame already uses both. The clock moves only when told to, so the moment read into
    // installed is also the one the service sees until a test advances it.
    ReminderScheduleTest() {
        fs::create_directories(dir);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dir));
        auto wall = std::make_unique<ManualWallClock>(1767225600000, 90);  // local time UTC+1:30
        clock = wall.get();
        engine.setWallClock(std::move(wall));
        // A fixed seed makes the shuffles repeatable, so a test that expects two different orders
        // cannot fail by chance.
        Random::seed(7);
        installed = Service::nowTicks();
        service = Service::Instance();
        engine.runFrames(1);  // its start: channel, permission, nothing pending
    }
    ~ReminderScheduleTest() override { fs::remove_all(dir); }

    // Reads the schedule back from disk, so the tests check what was really written and not a list
    // in memory.
    std::vector<LocalNotification> stored() const {
        return StoredNotifications::readPending(dir / StoredNotifications::kFileName);
    }
    // The clock moves first because losing focus schedules from the current time. The minutes add
    // to the present time: leaving after 40 hours and then after 60 minutes means hour 41.
    void leaveAfter(int minutes) {
        clock->advance(minutes * kMinuteMillis);
        engine.setFocused(false);
    }
    static std::vector<std::string> titles(const std::vector<LocalNotification>& list) {
        std::vector<std::string> out;
        for (const auto& n : list) out.push_back(n.title);
        return out;
    }

    // The process id and test name keep tests that run at the same time out of each other's
    // schedule files.
    fs::path dir =
        fs::temp_directory_path() / ("brv-reminders-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine engine;
    // Not owned: the engine holds the clock, and this pointer is valid only while it does.
    ManualWallClock* clock = nullptr;
    Service* service = nullptr;
    int64_t installed = 0;
};

TEST_F(ReminderScheduleTest, StartRegistersTheChannelAndKeepsNothingPending) {
    ASSERT_NE(service, nullptr);
    // A cast to a reference throws if another kind of store is current, so the test fails here
    // instead of reading the wrong object.
    auto& store = dynamic_cast<StoredNotifications&>(LocalNotifications::current());
    ASSERT_EQ(store.channels().size(), 1u);
    EXPECT_EQ(store.channels()[0].id, "Brevantis");
    EXPECT_EQ(store.channels()[0].name, "Brevantis Notifications Channel");
    EXPECT_EQ(store.channels()[0].importance, 3);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(Service::ticksText(installed), "2026-01-01 01:30:00") << "the device's local time";
}

TEST_F(ReminderScheduleTest, LeavingSchedulesTheRemindersStillToComeAndTheSeries) {
    // The rows sit on both sides of each limit. A reminder due exactly now is no longer to come:
    // at 59 minutes the first-hour one is scheduled, at 60 it is not.
    const struct {
        int minutes;  // since installation, when the player leaves
        bool firstHour, fifthHour;
        bool fromFirstDay;  // the series counts from a day after installation, not from now
    } cases[] = {
        {10, true, true, true},         {59, true, true, true},
        {60, false, true, true},        {120, false, true, true},
        {300, false, false, true},      {24 * 60 - 1, false, false, true},
        {24 * 60, false, false, false}, {30 * 60, false, false, false},
    };
    for (const auto& c : cases) {
        // The rows share one engine, so each puts back the same installation moment and sets the
        // clock absolutely; advancing it would add the rows' minutes together.
        engine.settings().setString(Service::kInstallTimeKey, std::to_string(installed));
        clock->set(1767225600000 + c.minutes * kMinuteMillis);
        engine.setFocused(false);
        const auto list = stored();
        const size_t early = (c.firstHour ? 1u : 0u) + (c.fifthHour ? 1u : 0u);
        ASSERT_EQ(list.size(), early + 20u) << c.minutes << " min";
        // Walks the list in file order, so the early reminders must come before the series.
        size_t i = 0;
        if (c.firstHour) {
            EXPECT_EQ(list[i].title, "⚽ Your first step to greatness awaits!");
            EXPECT_EQ(list[i++].fireTicks, installed + kHour) << c.minutes << " min";
        }
        if (c.fifthHour) {
            EXPECT_EQ(list[i].body, "Let's keep it rolling!⚽\n");
            EXPECT_EQ(list[i++].fireTicks, installed + 5 * kHour) << c.minutes << " min";
        }
        // Leaving at 10 minutes puts the series at hours 34, 44 and so on up to 224 after
        // installation; leaving at hour 30 starts it at hour 40. At exactly 24 hours both bases
        // are the same moment.
        const int64_t base = c.fromFirstDay ? installed + 24 * kHour : Service::nowTicks();
        for (int k = 1; k <= 20; ++k, ++i) {
            EXPECT_EQ(list[i].fireTicks, base + k * 10 * kHour) << c.minutes << " min, " << k;
            EXPECT_EQ(list[i].smallIcon, "icon_small");
            EXPECT_EQ(list[i].largeIcon, "icon_large");
            EXPECT_EQ(list[i].channelId, "Brevantis");
        }
        engine.setFocused(true);
        EXPECT_TRUE(stored().empty()) << "coming back clears everything";
    }
}

TEST_F(ReminderScheduleTest, EachLeavingUsesEveryTextOnceInANewOrder) {
    engine.settings().setString(Service::kInstallTimeKey, std::to_string(installed));
    // After 40 hours both early reminders are past, so the list is the series alone.
    leaveAfter(40 * 60);
    const auto first = titles(stored());
    engine.setFocused(true);
    leaveAfter(60);
    const auto second = titles(stored());
    ASSERT_EQ(first.size(), 20u);
    std::set<std::string> all;
    for (const auto& d : Service::Notifications) all.insert(d.Caption);
    // Sets ignore order, so these two compare which texts were used; the lists themselves are
    // compared for the order.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), all);
    EXPECT_EQ(std::set<std::string>(second.begin(), second.end()), all);
    EXPECT_NE(first, second);
}

TEST_F(ReminderScheduleTest, QuittingSchedulesAndTheInstallationMomentIsStoredOnce) {
    // Starting the game does not store the moment; the first leaving does. With no time passed
    // since, it equals installed.
    EXPECT_FALSE(engine.settings().hasKey(Service::kInstallTimeKey));
    leaveAfter(0);
    const std::string stamp = engine.settings().getString(Service::kInstallTimeKey);
    EXPECT_EQ(stamp, std::to_string(installed));
    engine.setFocused(true);

    clock->advance(3 * 60 * kMinuteMillis);
    // Quits without losing focus first, so the schedule must come from quitting itself. At hour
    // three the first-hour reminder is past, which leaves one early reminder and the series of 20.
    engine.quit();
    const auto list = stored();
    ASSERT_EQ(list.size(), 21u) << "only the five-hour reminder is still to come";
    EXPECT_EQ(list[0].fireTicks, installed + 5 * kHour);
    EXPECT_EQ(engine.settings().getString(Service::kInstallTimeKey), stamp);
}

}  // namespace
}  // namespace brv
