/*
 * Formats and shifts local date-times by splitting them at midnight. The text functions take their
 * fields from clockOf; the week functions step by a weekday difference, which std::chrono keeps in
 * 0..6. SubstractPositive returns a span as a date counted from calendarStart, the form whose
 * total hours ToAHAHmmss prints.
 */
#include "framework/util/DateUtils.hpp"

#include <fmt/format.h>

namespace brv {

using namespace std::chrono;

namespace {

struct Clock {
    int64_t hours, minutes, seconds, millis;
};

Clock clockOf(DateTime time) {
    // floor also goes down for times before 1970, so the remainder is not negative.
    auto sinceMidnight = time - floor<days>(time);
    auto total = duration_cast<milliseconds>(sinceMidnight).count();
    // 3,723,450 ms gives 1 h, 2 min, 3 s and 450 ms.
    return {total / 3'600'000, total / 60'000 % 60, total / 1000 % 60, total % 1000};
}

weekday weekdayOf(DateTime time) { return weekday(floor<days>(time)); }

}  // namespace

DateTime DateUtils::calendarStart() { return DateTime(local_days(year(1) / January / 1)); }

std::string DateUtils::ToHHmmssFFF(DateTime time) {
    Clock c = clockOf(time);
    std::string text = fmt::format("{:02}:{:02}:{:02}", c.hours, c.minutes, c.seconds);
    if (c.millis == 0) return text;
    std::string fraction = fmt::format("{:03}", c.millis);
    // 450 becomes "45"; millis is not 0 here, so a non-zero digit is found.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return text + "." + fraction;
}

std::string DateUtils::ToHHmmss(DateTime time) {
    Clock c = clockOf(time);
    return fmt::format("{:02}:{:02}:{:02}", c.hours, c.minutes, c.seconds);
}

std::string DateUtils::Tommss(DateTime time) {
    Clock c = clockOf(time);
    return fmt::format("{:02}:{:02}", c.minutes, c.seconds);
}

std::string DateUtils::ToAHAHmmss(DateTime time) {
    int64_t hours = duration_cast<std::chrono::hours>(time - calendarStart()).count();
    Clock c = clockOf(time);
    return fmt::format("{:02}:{:02}:{:02}", hours, c.minutes, c.seconds);
}

DateTime DateUtils::SubstractPositive(DateTime date1, DateTime date2) {
    return date1 > date2 ? calendarStart() + (date1 - date2) : calendarStart();
}

DateTime DateUtils::FirstDateOfWeek(DateTime dayInWeek, weekday firstDay) {
    auto day = floor<days>(dayInWeek);
    // With Monday first, a Wednesday goes back 2 days and a Sunday 6.
    return DateTime(day - (weekday(day) - firstDay));
}

DateTime DateUtils::LastDateOfWeek(DateTime dayInWeek, weekday firstDay) {
    return FirstDateOfWeek(dayInWeek, firstDay) + days(7) - milliseconds(1);
}

DateTime DateUtils::GetTimeForEndWeek(DateTime date) {
    auto fraction = date - floor<seconds>(date);
    DateTime end = FirstDateOfWeek(date, Sunday) + days(6) + fraction;
    // Saturday at 00:00:00.5 equals its own end, so it moves on to the next Saturday.
    return date >= end ? end + days(7) : end;
}

DateTime DateUtils::GetNextWeekday(DateTime start, weekday day) {
    return start + (day - weekdayOf(start));
}

}  // namespace brv
