#pragma once
// The game's debug log: information, warning and error, written through spdlog.
// Errors are also counted, so a test can fail when the code it drove logged one.

#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace brv::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);

template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Number of errors logged since start or since the last reset.
int errorCount();
void resetErrorCount();

// Also sends every line to a file (the game keeps one in its data folder).
void openFile(const std::string& path);

// Silences console output below the given level (tests keep the console for warnings up).
void setConsoleLevel(Level level);
// Stops console output altogether until unmuted; a test does so while it expects errors.
void setConsoleMuted(bool muted);

// Sees every line as it is written; tests use it to check what was reported.
using Listener = std::function<void(Level, std::string_view)>;
int addListener(Listener listener);
void removeListener(int id);

}  // namespace brv::log
