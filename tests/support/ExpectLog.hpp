#pragma once
// Captures what the code under test logs, to check an error was reported (and no other).

#include <atomic>
#include <string>
#include <vector>

#include "base/log/Log.hpp"

namespace brv::test {

class LogCapture {
public:
    LogCapture() {
        if (active()++ == 0) log::setConsoleMuted(true);
        id_ = log::addListener([this](log::Level level, std::string_view msg) {
            if (level == log::Level::Error) errors.emplace_back(msg);
            if (level == log::Level::Warning) warnings.emplace_back(msg);
        });
    }
    ~LogCapture() {
        log::removeListener(id_);
        if (--active() == 0) log::setConsoleMuted(false);
    }
    // Number of captures alive: while one is, logged errors are expected by the test.
    static std::atomic<int>& active() {
        static std::atomic<int> count{0};
        return count;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool hasError(std::string_view part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int id_ = 0;
};

}  // namespace brv::test
