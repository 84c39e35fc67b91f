#pragma once
// Frames stepped in real time: web answers, sockets and worker threads need wall-clock time to
// pass, however fast a test steps its frames.

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.hpp"

namespace brv::test {

// Steps the engine, sleeping a little between frames, until the condition holds or `seconds`
// of real time pass (false then). longestFrame, when given, keeps the slowest step seen.
inline bool pumpUntil(Engine& engine, const std::function<bool()>& condition, double seconds = 10.0,
                      std::chrono::steady_clock::duration* longestFrame = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        const auto start = Clock::now();
        engine.step();
        if (longestFrame) *longestFrame = std::max(*longestFrame, Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace brv::test
