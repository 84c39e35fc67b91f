#pragma once
// The once-a-day rule of the daily award and the coin kick, on server time: an activity last
// taken at server second `last` is offered again once 86400 s of server time have passed. A
// career new to it has 0 there and may take it at once.

namespace brv {

class DailyCooldown {
public:
    static constexpr double kPeriodSeconds = 86400.0;  // one day of server time

    // Seconds still to wait, never below 0 nor above a day: a stamp later than now (taken on a
    // clock that ran ahead) counts as taken now.
    static double remaining(double last, double now);
    static bool available(double last, double now) { return remaining(last, now) <= 0.0; }
    // Pulls a stamp later than now back to now, so that its wait counts down from a day
    // instead of standing still until the clock catches up. True when it moved the stamp.
    static bool settle(double& last, double now);
    // Server seconds now, or the device's while no server clock is installed.
    static double serverNow();
    // A server clock is installed and synchronised.
    static bool serverReady();
};

}  // namespace brv
