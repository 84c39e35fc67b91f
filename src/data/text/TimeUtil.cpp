#include "data/text/TimeUtil.hpp"

#include <fmt/format.h>

#include "data/text/LM.hpp"

namespace brv {
namespace {

constexpr int64_t kOneDay = 86400;

// Whole quotient by way of single precision, as the timers have always shown it; exact below
// 2^24 minutes (about 31 years).
int64_t quotient(int64_t value, int64_t divisor) {
    const int64_t whole = value / divisor;
    return static_cast<int64_t>(static_cast<float>(whole));
}

}  // namespace

std::string TimeUtil::GetTimeString(int64_t seconds) {
    if (seconds == kOneDay) return LM::getText("oneDay");
    if (seconds <= 0) return "00:00";
    int64_t minutes = quotient(seconds, 60);
    int64_t hours = quotient(minutes, 60);
    int64_t days = quotient(hours, 24);
    std::string clock = fmt::format("{:02}:{:02}:{:02}", hours - 24 * days, minutes - 60 * hours,
                                    seconds - 60 * minutes);
    return days >= 1 ? fmt::format("{}d {}", days, clock) : clock;
}

}  // namespace brv
