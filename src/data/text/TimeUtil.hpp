#pragma once
// Countdown text for the energy, item, event, daily-award and coin-kick timers.

#include <cstdint>
#include <string>

namespace brv {

class TimeUtil {
public:
    // "hh:mm:ss", with "Nd " in front from one day on; exactly one day is the text "oneDay" of
    // the current language, and 0 or less is "00:00". 59 gives 00:00:59, 90061 1d 01:01:01.
    static std::string GetTimeString(int64_t seconds);
};

}  // namespace brv
