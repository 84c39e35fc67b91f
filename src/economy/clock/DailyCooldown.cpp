/*
 * Computes the wait between daily activities from two times in seconds, and supplies the current
 * time from the installed server clock or, failing that, the device.
 */
#include "economy/clock/DailyCooldown.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"

namespace brv {

double DailyCooldown::remaining(double last, double now) {
    // Taken at 1000, an activity has 1000 + 86400 - 50000 = 37400 s left at 50000. A stamp 500 s
    // ahead would give 86900 and is held to 86400.
    return std::clamp(last + kPeriodSeconds - now, 0.0, kPeriodSeconds);
}

bool DailyCooldown::settle(double& last, double now) {
    if (last <= now) return false;
    log::warn("an activity stamp lies {} s after the server clock; counted from now", last - now);
    last = now;
    return true;
}

double DailyCooldown::serverNow() {
    const ServerClock* clock = ServerClock::current();
    return clock ? clock->nowServerSeconds() : GMTTimer::nowLocalSeconds();
}

bool DailyCooldown::serverReady() {
    const ServerClock* clock = ServerClock::current();
    return clock && clock->isReady();
}

}  // namespace brv
