#pragma once
// What the gallery's tests share: a data folder with an engine, a pinned server clock, frames
// stepped in real time until an answer arrives, and the bytes of a real replay file.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../ReplayFolder.hpp"
#include "economy/clock/ServerClock.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "support/RealTimePump.hpp"

namespace brv::test {

// A server clock that reads what the test sets.
class PinnedServerClock final : public ServerClock {
public:
    explicit PinnedServerClock(double seconds) : seconds(seconds) { install(this); }
    ~PinnedServerClock() override { uninstall(this); }
    double nowServerSeconds() const override { return seconds; }
    double seconds;
};

// The stored bytes of a replay file of this game, and its file name.
inline std::string replayFileBytes(const std::string& name, int frames = 40) {
    return CookieForReplay::pack(CookieForReplay::SerializeObject({name, sampleReplay(frames)}));
}

// One operation's answer, caught for the test to wait on.
template <class T>
struct Answer {
    std::optional<T> value;
    int calls = 0;
    auto catcher() {
        return [this](T got) {
            value = std::move(got);
            ++calls;
        };
    }
    bool arrived() const { return calls > 0; }
};

}  // namespace brv::test
