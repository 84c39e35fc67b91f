#pragma once
// Reminders the device shows while the game is not in front. A phone keeps them in its own
// notification centre; a desktop has none, so its provider (StoredNotifications) keeps what is
// pending in a file of the data folder, which is what a phone would show and when.
//
// Fire times are the device's local date-time in ticks: 100-nanosecond units since
// 0001-01-01 00:00.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default
};

struct LocalNotification {
    std::string title;
    std::string body;
    std::string smallIcon;  // resource names of the app's package
    std::string largeIcon;
    std::string channelId;
    int64_t fireTicks = 0;  // local date-time
};

class LocalNotifications {
public:
    static constexpr size_t kMostPending = 22;  // what the schedule ever asks for at once

    virtual ~LocalNotifications() = default;
    virtual bool hasPermission(const std::string& permission) const = 0;
    // Asks the player; the answer is not waited for.
    virtual void requestPermission(const std::string& permission) = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void send(const LocalNotification& notification) = 0;
    // Removes every scheduled and every shown notification of the game.
    virtual void cancelAll() = 0;

    // The installed provider; by default the schedule file in the engine's data folder.
    static LocalNotifications& current();
    static void install(std::unique_ptr<LocalNotifications> provider);
};

// The desktop's provider: the channels and the pending reminders kept as JSON, rewritten
// atomically after each change. Permission is always granted. Past the limit of pending
// reminders, a further one is refused with a warning.
class StoredNotifications final : public LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Without a file, kFileName in the engine's data folder at each write.
    explicit StoredNotifications(std::filesystem::path file = {});

    bool hasPermission(const std::string&) const override { return true; }
    void requestPermission(const std::string&) override {}
    void registerChannel(const NotificationChannel& channel) override;
    void send(const LocalNotification& notification) override;
    void cancelAll() override;

    const std::vector<LocalNotification>& pending() const { return pending_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    std::filesystem::path file() const;
    // The pending reminders a schedule file holds; empty for a missing or damaged file (the
    // damage is logged).
    static std::vector<LocalNotification> readPending(const std::filesystem::path& file);
    // The same from a schedule file's text; source names it in the log.
    static std::vector<LocalNotification> parsePending(std::string_view text,
                                                       std::string_view source);

private:
    void write() const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
};

}  // namespace brv
