#pragma once
// Reading the date of an HTTP answer in its fixed English form, "Fri, 18 Dec 2026 01:42:34 GMT"
// or with a numeric offset in place of GMT ("+0200" or "+02:00"), as Greenwich wall time.
// Strict: two-digit day, known day and month names, a day name that fits the date, times in
// range, nothing after the zone.

#include <chrono>
#include <optional>
#include <string_view>

namespace brv {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

enum class HttpDateZone {
    Gmt,     // the literal "GMT"
    Offset,  // "+hhmm", "-hhmm", "+hh:mm" or "-hh:mm", taken off to reach Greenwich time
};

std::optional<WallTime> parseHttpDate(std::string_view text, HttpDateZone zone);

}  // namespace brv
