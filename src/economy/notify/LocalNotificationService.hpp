#pragma once
// Reminders to come back, shown by the device while the game is away. At start the service asks
// for the permission to notify, registers its channel and clears whatever is pending. Each time
// the player leaves (focus lost, or quitting) it clears everything and schedules anew: the two
// early reminders while their hour has not come (one and five hours after installation), then
// the twenty texts once each, in a new random order, ten hours apart, from now or, in the first
// day, from a day after installation. Coming back clears everything, so no reminder shows while
// the game is played. The texts are English only and do not go through the language table.
//
// Times are the device's local date-time in ticks (100 ns since 0001-01-01 00:00); the
// installation moment is kept in the setting "InstallTime" as decimal ticks, written once.

#include <array>
#include <cstdint>
#include <string>

#include "economy/notify/NotificationData.hpp"
#include "framework/behaviour/ZGSingleton.hpp"

namespace brv {

class LocalNotificationService : public ZGSingleton<LocalNotificationService> {
public:
    static constexpr const char* ChannelId = "Brevantis";
    static constexpr const char* ChannelName = "Brevantis Notifications Channel";
    static constexpr const char* ChannelDescription = "Brevantis Notifications";
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kInstallTimeKey = "InstallTime";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";
    static constexpr int kImportance = 3;  // the platform's default

    static constexpr int64_t kTicksPerHour = 36'000'000'000;
    static constexpr int kFirstReminderHours = 1;
    static constexpr int kSecondReminderHours = 5;
    static constexpr int kFirstDayHours = 24;  // the series never starts before this
    static constexpr int kSeriesStepHours = 10;

    static const std::array<NotificationData, 20> Notifications;

    // The device's local date-time now, in ticks.
    static int64_t nowTicks();
    // Ticks as "2026-01-01 10:00:00".
    static std::string ticksText(int64_t ticks);

    // Hands one reminder to the device for delivery at fireDate (local ticks), and logs it.
    void ScheduleNotifications(const std::string& caption, const std::string& body,
                               int64_t fireDate);
    // The game's schedule: the early reminders still to come, then the series of twenty.
    void ScheduleNotifications();
    void CancelAllNotifications();

protected:
    void Init() override;
    void OnStart() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    // The installation moment, stored now if this is the first schedule.
    int64_t installTicks(int64_t now);
    void scheduleSeries(int64_t base);
};

}  // namespace brv
