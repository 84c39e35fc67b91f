/*
 * Keeps a queue of reminders on the device that matches the moment the player last left. Losing
 * focus and quitting both clear the queue and fill it again, while starting and regaining focus
 * only clear it. Filling reads the local time, compares it with the stored installation moment and
 * from that picks which early reminders still apply and where the long series begins. Times stay
 * in ticks throughout, so stored, compared and scheduled values share one scale.
 */
#include "economy/notify/LocalNotificationService.hpp"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <vector>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/LocalNotifications.hpp"
#include "engine/services/Settings.hpp"

namespace brv {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kTicksPerMilli = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
// Must not exceed the number of entries in Notifications: each round removes one text, and a
// longer series would draw from an empty list.
constexpr int kSeriesLength = 20;

LocalNotifications& device() { return LocalNotifications::current(); }

}  // namespace

const std::array<NotificationData, 20> LocalNotificationService::Notifications = {{
    {"🎯 The pitch is your canvas.", "Time to paint another masterpiece 🖌️⚽"},
    {"🕑 Break time’s over, captain.", "The game needs you NOW! ⚽💥"},
    {"💔 Rivals are catching up 😱", "Come back and prove you're untouchable! 🚀"},
    {"🏅 Winners practice. Champions play daily.", "Which one are you? 💪⚡"},
    {"🎵 What’s the sound of victory? ", "YOUR fans cheering! Hear it again today! 🎤"},
    {"💡 Quick tip: Legends play every day", "Be a legend. ⚽🔥"},
    {"🚩 You’ve got a penalty kick opportunity ", "🎯 but only if you show up!"},
    {"🏃 On your mark... get set... GO! ", "Back to Brevantis action NOW! 🏆"},
    {"🎩 You’re the hat-trick king/queen ", "👑 Don’t let anyone take your throne!"},
    {"🏟️ Stadium lights are on! Fans are ready!", "Are you coming? 👀"},
    {"🧙♂️ Time to work your magic on the pitch", "because legends NEVER rest! ✨⚽"},
    {"🎉 Guess what? Your rivals are talking smack.", "Time to show them who's boss! 👑"},
    {"💥 Every second away is a goal missed!", "Make your return to glory now! 🏆"},
    {"🤔 Fans are asking, 'Where’s our star player?'", "Don’t leave 'em waiting! ⚡"},
    {"🕹️ You’re one step away from legend status.", "Care to step up? 🚀"},
    {"🧦 Lace up your boots 🥾 and dust off those skills", "your journey to fame awaits!"},
    {"🔥 Goals don’t score themselves!", "Get back out there, champ! ⚽🏅"},
    {"👀 Coach says you're benched if you miss today’s session!", "😱 (Just kidding... or am I?)"},
    {"🚀 Today’s the day to score BIG!", "🎯 Ready to own the pitch?"},
    {"⚽ Your next match is calling, superstar! 🏆", "Don’t leave your fans hanging! 🎉"},
}};

int64_t LocalNotificationService::nowTicks() {
    const WallClock& clock = Engine::current().wallClock();
    const int64_t localMillis =
        clock.nowUtcMillis() + static_cast<int64_t>(clock.localOffsetMinutes()) * 60'000;
    // The offset was added before the conversion, so the result is local time: at UTC+2 the 120
    // minutes become 7,200,000 ms, or 72,000,000,000 ticks, which is two hours.
    return kUnixEpochTicks + localMillis * kTicksPerMilli;
}

std::string LocalNotificationService::ticksText(int64_t ticks) {
    using namespace std::chrono;
    // Drops the fraction of a second and moves to the Unix epoch, the one sys_seconds counts from.
    const int64_t unixSeconds = (ticks - kUnixEpochTicks) / kTicksPerSecond;
    const sys_seconds moment{seconds(unixSeconds)};
    // Midnight of that day; what remains after subtracting it is the time of day.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

void LocalNotificationService::Init() { gameObject().dontDestroyOnLoad(); }

void LocalNotificationService::OnStart() {
    if (!device().hasPermission(kPermission)) device().requestPermission(kPermission);
    // Registered at start, before any reminder is sent, because Android drops a notification whose
    // channel it does not know.
    device().registerChannel({ChannelId, ChannelName, ChannelDescription, kImportance});
    CancelAllNotifications();
}

void LocalNotificationService::onApplicationFocus(bool focused) {
    // Clears on both changes of focus. On leaving, this keeps the new series from piling up on top
    // of an earlier one.
    CancelAllNotifications();
    if (!focused) ScheduleNotifications();
}

void LocalNotificationService::onApplicationQuit() {
    ZGSingleton::onApplicationQuit();
    // Quitting may follow a loss of focus that has already scheduled everything, so the queue is
    // emptied first to avoid each reminder showing twice.
    CancelAllNotifications();
    ScheduleNotifications();
}

void LocalNotificationService::ScheduleNotifications(const std::string& caption,
                                                     const std::string& body, int64_t fireDate) {
    log::info("{} {}", caption, ticksText(fireDate));
    device().send({caption, body, kSmallIcon, kLargeIcon, ChannelId, fireDate});
}

void LocalNotificationService::CancelAllNotifications() { device().cancelAll(); }

int64_t LocalNotificationService::installTicks(int64_t now) {
    Settings& settings = engine().settings();
    const std::string stored = settings.getString(kInstallTimeKey);
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // The whole text must be one number that fits 64 bits: "12x" stops before the end and is
    // rejected. An empty setting is the normal first run and gives no warning; in both cases the
    // current time becomes the installation moment.
    if (!stored.empty() && ec == std::errc() && end == stored.data() + stored.size()) return ticks;
    if (!stored.empty()) log::warn("the stored installation time \"{}\" is unreadable", stored);
    settings.setString(kInstallTimeKey, std::to_string(now));
    settings.save();
    return now;
}

void LocalNotificationService::ScheduleNotifications() {
    const int64_t now = nowTicks();
    const int64_t installed = installTicks(now);
    const int64_t since = now - installed;
    // Early reminders are fixed to the installation, not to the moment of leaving. Installed at
    // 10:00 and left at 12:00, since is two hours: the first reminder is skipped and the second is
    // set for 15:00.
    if (since < kFirstReminderHours * kTicksPerHour)
        ScheduleNotifications("⚽ Your first step to greatness awaits!", "Hit the pitch now!🎯",
                              installed + kFirstReminderHours * kTicksPerHour);
    if (since < kSecondReminderHours * kTicksPerHour)
        ScheduleNotifications("🎉 Still got that winning energy?", "Let's keep it rolling!⚽\n",
                              installed + kSecondReminderHours * kTicksPerHour);
    // In the same example the base is 10:00 the next day and the first text of the series comes at
    // 20:00. Once 24 hours have passed the base is now, so each departure pushes the series back.
    const int64_t base =
        since < kFirstDayHours * kTicksPerHour ? installed + kFirstDayHours * kTicksPerHour : now;
    scheduleSeries(base);
}

// Each text once, drawn at random from those left, ten hours after the one before.
void LocalNotificationService::scheduleSeries(int64_t base) {
    // A working copy, as drawn texts are erased from it while the shared table stays whole.
    std::vector<NotificationData> left(Notifications.begin(), Notifications.end());
    for (int k = 1; k <= kSeriesLength; ++k) {
        const int pick = Random::range(0, static_cast<int>(left.size()));
        // Copied, not referenced: the erase below shifts later elements into this place.
        const NotificationData chosen = left[static_cast<size_t>(pick)];
        left.erase(left.begin() + pick);
        // k starts at 1, so the first text comes ten hours after the base and the twentieth 200
        // hours after it.
        ScheduleNotifications(chosen.Caption, chosen.Description,
                              base + int64_t{k} * kSeriesStepHours * kTicksPerHour);
    }
}

}  // namespace brv
