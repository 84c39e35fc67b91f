/*
 * Reads UTC milliseconds from the system clock and derives the local offset by comparing local and
 * UTC calendar fields.
 */
#include "engine/core/Clock.hpp"

#include <chrono>
#include <ctime>

namespace brv {

int64_t SystemWallClock::nowUtcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::localOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Without this, a summer offset of 120 minutes would come out as 60, as mktime() would read
    // the UTC fields as standard time.
    utc.tm_isdst = local.tm_isdst;
    return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)) / 60);
}

}  // namespace brv
