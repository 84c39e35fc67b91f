#pragma once
// Calendar helpers on local date-and-time values counted in ticks of 100 ns. Days of the week
// follow std::chrono: 0 is Sunday, 6 Saturday.

#include <chrono>
#include <cstdint>
#include <string>

namespace brv {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<Ticks>;

class DateUtils {
public:
    // Tick 0: midnight of 1 January of the year 1.
    static DateTime calendarStart();

    // "HH:mm:ss.FFF": milliseconds without trailing zeros, and no point when there are none.
    static std::string ToHHmmssFFF(DateTime time);
    static std::string ToHHmmss(DateTime time);
    static std::string Tommss(DateTime time);
    // The whole hours since the calendar start (at least two digits), then ":mm:ss".
    static std::string ToAHAHmmss(DateTime time);

    // The earlier (the later); date1 when equal.
    static DateTime Min(DateTime date1, DateTime date2) { return date2 < date1 ? date2 : date1; }
    static DateTime Max(DateTime date1, DateTime date2) { return date2 > date1 ? date2 : date1; }
    // date1 - date2 counted from the calendar start; the calendar start when date1 is not later.
    static DateTime SubstractPositive(DateTime date1, DateTime date2);

    // Midnight of the latest day not after dayInWeek that falls on firstDay.
    static DateTime FirstDateOfWeek(DateTime dayInWeek, std::chrono::weekday firstDay);
    // Six days after that, at 23:59:59.999.
    static DateTime LastDateOfWeek(DateTime dayInWeek, std::chrono::weekday firstDay);
    // The coming Saturday midnight (weeks from Sunday), keeping the date's fraction of a
    // second; a week later when the date is at or past it.
    static DateTime GetTimeForEndWeek(DateTime date);
    // The first day from start (itself included) that falls on day, at start's time of day.
    static DateTime GetNextWeekday(DateTime start, std::chrono::weekday day);
};

}  // namespace brv
