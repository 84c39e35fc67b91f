/*
 * Sends each message through one spdlog logger to standard error and any opened log file, then to
 * the registered listeners. A single State holds the logger, the listeners and the console
 * settings, and its mutex guards them. The error count is a separate atomic, read and reset
 * without that lock. The console must stay the first sink, because the level and mute functions
 * address it by position.
 */
#include "base/log/Log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>

namespace brv::log {
namespace {

std::atomic<int> g_errors{0};

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Listener> listeners;
    int nextListener = 1;
    spdlog::level::level_enum consoleLevel = spdlog::level::info;
    bool consoleMuted = false;

    State() {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("brv", console);
        logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::warn);
    }
};

State& state() {
    // Built at the first call, so logging during static initialisation already finds a logger.
    static State s;
    return s;
}

spdlog::level::level_enum toSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void write(Level level, std::string_view message) {
    // Counted before any sink filters by level, so errors count even while the console is muted.
    if (level == Level::Error) ++g_errors;
    State& s = state();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // Passed as an argument rather than as the format, so braces in a message print as they
        // stand.
        s.logger->log(toSpd(level), "{}", message);
        // Calling a copy after the lock is released lets a listener log or remove itself without
        // deadlock.
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners) listener(level, message);
}

int errorCount() { return g_errors.load(); }
void resetErrorCount() { g_errors = 0; }

void openFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    try {
        // The true empties a file left by an earlier run.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        file->set_level(spdlog::level::info);
        s.logger->sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        // Goes straight to the logger, as write() would lock the mutex already held here.
        s.logger->warn("cannot open the log file {}: {}", path, e.what());
    }
}

void setConsoleLevel(Level level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Remembered even while muted, so that unmuting brings back the latest level.
    s.consoleLevel = toSpd(level);
    if (!s.consoleMuted && !s.logger->sinks().empty())
        s.logger->sinks().front()->set_level(s.consoleLevel);
}

void setConsoleMuted(bool muted) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleMuted = muted;
    if (!s.logger->sinks().empty())
        s.logger->sinks().front()->set_level(muted ? spdlog::level::off : s.consoleLevel);
}

int addListener(Listener listener) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void removeListener(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

}  // namespace brv::log
