#pragma once
// The once-a-day rule of the paid coin kick, on server time: ready once 86400 s have passed
// since the last paid run began (the career's lastTrainTime). Practice runs do not stamp it.

namespace brv {

class CoinKickCooldown {
public:
    static constexpr double kPeriodSeconds = 86400.0;

    // Seconds still to wait, never below 0; from the loaded career and the server clock (the
    // device clock while none is synchronised). 0 without a career.
    static double remaining();
    static double remaining(double lastTrainTime, double serverNow);
    static bool isReady() { return remaining() <= 0.0; }
    // Server seconds now, or the device's while no server clock is installed.
    static double serverNow();
};

}  // namespace brv
