#pragma once
// The once-a-day rule of the paid coin kick, on server time: ready once 86400 s have passed
// since the last paid run began (the career's lastTrainTime). Practice runs do not stamp it.

#include "economy/clock/DailyCooldown.hpp"

namespace brv {

class CoinKickCooldown {
public:
    static constexpr double kPeriodSeconds = DailyCooldown::kPeriodSeconds;

    // Seconds still to wait, 0 to a day; from the loaded career and the server clock (the
    // device clock while none is synchronised). 0 without a career.
    static double remaining();
    static double remaining(double lastTrainTime, double serverNow);
    static bool isReady() { return remaining() <= 0.0; }
    // Server seconds now, or the device's while no server clock is installed.
    static double serverNow();
};

}  // namespace brv
