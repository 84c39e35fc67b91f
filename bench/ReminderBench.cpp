// What leaving the game costs the main thread: all reminders cleared and the full schedule of
// 22 handed to the desktop's schedule file, each change written through a renamed file.
// Median of several runs, in milliseconds.
#include <filesystem>

#include "BenchRegistry.hpp"
#include "economy/notify/LocalNotificationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/LocalNotifications.hpp"
#include "engine/services/PlatformServices.hpp"

namespace {

double leavingMs() {
    const auto dir = std::filesystem::temp_directory_path() / "brv-reminder-bench";
    std::filesystem::remove_all(dir);
    double ms = 0.0;
    {
        brv::Engine engine;
        engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(dir));
        brv::LocalNotifications::install(std::make_unique<brv::StoredNotifications>());
        brv::LocalNotificationService::Instance();
        engine.runFrames(1);
        ms = brv::bench::medianMs(9, [&] { engine.setFocused(false); });
    }
    std::filesystem::remove_all(dir);
    return ms;
}

const bool registered = brv::bench::add("reminder_leave_ms", leavingMs);

}  // namespace
