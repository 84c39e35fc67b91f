/*
 * Keeps the installed reminder provider and implements the one that stores its schedule in a file.
 * Channels and pending reminders live in two lists in memory, and each accepted change rewrites
 * the whole JSON file from both. Nothing reads the file back into the lists: they start empty, so
 * the first write of a new provider replaces what the file held. readPending and parsePending are
 * a separate way in, turning a written file back into reminders without touching a provider.
 */
#include "engine/services/LocalNotifications.hpp"

#include <nlohmann/json.hpp>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/JsonWholeNumber.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {
namespace {

using nlohmann::json;

// Built on the first call, so it is usable even while other source files are still initialising
// their globals.
std::unique_ptr<LocalNotifications>& slot() {
    static std::unique_ptr<LocalNotifications> p = std::make_unique<StoredNotifications>();
    return p;
}
// Kept for its side effect of registering the reset; the reset drops the installed provider and
// puts one with empty lists in its place.
[[maybe_unused]] const bool g_reset = GlobalState::add(
    "LocalNotifications", [] { slot() = std::make_unique<StoredNotifications>(); });

json toJson(const LocalNotification& n) {
    return {{"title", n.title},         {"body", n.body},         {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon}, {"channel", n.channelId}, {"fireTicks", n.fireTicks}};
}

json toJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance}};
}

LocalNotification fromJson(const json& j) {
    LocalNotification n;
    n.title = j.at("title").get<std::string>();
    n.body = j.at("body").get<std::string>();
    // The icons and the channel may be absent and become empty texts; title, body and fireTicks
    // must be there, or at() throws and parsePending gives up the file.
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.channelId = j.value("channel", "");
    n.fireTicks = jsonWholeNumber(j.at("fireTicks"));
    return n;
}

}  // namespace

LocalNotifications& LocalNotifications::current() { return *slot(); }
void LocalNotifications::install(std::unique_ptr<LocalNotifications> provider) {
    slot() = std::move(provider);
}

StoredNotifications::StoredNotifications(std::filesystem::path file) : file_(std::move(file)) {}

// Looked up on each call, so a provider made before the engine exists finds the data folder later.
// With neither a file nor an engine the path is empty, and write() then leaves the change in
// memory only.
std::filesystem::path StoredNotifications::file() const {
    if (!file_.empty()) return file_;
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->platform().dataDir() / kFileName : std::filesystem::path();
}

void StoredNotifications::registerChannel(const NotificationChannel& channel) {
    // Channel ids stay unique: a second registration of an id overwrites the first in its place
    // and keeps the order.
    for (NotificationChannel& c : channels_) {
        if (c.id != channel.id) continue;
        c = channel;
        write();
        return;
    }
    channels_.push_back(channel);
    write();
}

void StoredNotifications::send(const LocalNotification& notification) {
    // With 22 pending, the 23rd is dropped and the file is left as it was; only cancelAll makes
    // room again.
    if (pending_.size() >= kMostPending) {
        log::warn("{} reminders are pending already; \"{}\" is not kept", kMostPending,
                  notification.title);
        return;
    }
    pending_.push_back(notification);
    write();
}

void StoredNotifications::cancelAll() {
    pending_.clear();
    write();
}

void StoredNotifications::write() const {
    const std::filesystem::path to = file();
    if (to.empty()) return;
    json doc = {{"channels", json::array()}, {"pending", json::array()}};
    for (const NotificationChannel& c : channels_) doc["channels"].push_back(toJson(c));
    for (const LocalNotification& n : pending_) doc["pending"].push_back(toJson(n));
    writeFileAtomic(to, doc.dump(2));
}

std::vector<LocalNotification> StoredNotifications::readPending(const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) return {};
    return parsePending(*text, file.string());
}

std::vector<LocalNotification> StoredNotifications::parsePending(std::string_view text,
                                                                 std::string_view source) {
    std::vector<LocalNotification> out;
    try {
        const json doc = json::parse(text);
        for (const json& j : doc.at("pending")) out.push_back(fromJson(j));
    } catch (const json::exception& e) {
        log::error("the reminder schedule {} is damaged: {}", source, e.what());
        // One bad entry discards the whole schedule, including the reminders already read before
        // it. The errors of jsonWholeNumber are JSON exceptions too, so a fractional fireTicks
        // ends here as well.
        out.clear();
    }
    return out;
}

}  // namespace brv
