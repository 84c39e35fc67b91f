/*
 * Builds a replay's file name from its numbers and reads such a name back, with the save time also
 * given as text. The constructor strips the extension, splits the rest at underscores and parses
 * the parts in order. That order must stay the same as in nameOf, or a name would read back into
 * the wrong fields.
 */
#include "replay/file/ReplaySimpleData.hpp"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <string_view>
#include <vector>

namespace brv {

namespace {

constexpr size_t kParts = 7;  // "R" and six numbers

std::vector<std::string_view> splitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find('_'); at != std::string_view::npos; at = text.find('_', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The tail is added even when empty, so "a__b" gives three parts and an empty text gives one.
    parts.push_back(text.substr(from));
    return parts;
}

template <class T>
bool readNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole part must be used up: "12x" fails, and so does an empty part or a value too large
    // for T.
    return ec == std::errc() && ptr == end;
}

std::string withoutExtension(std::string name) {
    const std::string_view ext = ReplaySimpleData::EXTENSION_STR;
    for (size_t at = name.find(ext); at != std::string::npos; at = name.find(ext, at))
        name.erase(at, ext.size());
    return name;
}

}  // namespace

ReplaySimpleData::ReplaySimpleData(std::string fileName) : name(std::move(fileName)) {
    // The parts are views into this string, so it has to outlive them.
    const std::string stem = withoutExtension(name);
    const std::vector<std::string_view> parts = splitAtUnderscores(stem);
    if (parts.size() != kParts || parts[0] != "R") return;
    // Stops at the first bad part: fields before it are already set, those after it stay 0.
    valid_ = readNumber(parts[1], ver) && readNumber(parts[2], sec) && readNumber(parts[3], time) &&
             readNumber(parts[4], team1) && readNumber(parts[5], team2) &&
             readNumber(parts[6], slot);
}

std::string ReplaySimpleData::date() const {
    using namespace std::chrono;
    const sys_days epoch = year{2015} / January / 1;
    // For example, 86461 is one day and 61 seconds, which gives "01/2015/02 00:01:01".
    const sys_seconds at = sys_seconds(epoch) + seconds(sec);
    const sys_days day = floor<days>(at);
    const year_month_day ymd(day);
    const hh_mm_ss clock(at - day);
    return fmt::format("{:02}/{:04}/{:02} {:02}:{:02}:{:02}", unsigned(ymd.month()),
                       int(ymd.year()), unsigned(ymd.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string ReplaySimpleData::nameOf(int ver, uint32_t sec, int time, int team1, int team2,
                                     int slot) {
    return fmt::format("R_{}_{}_{}_{}_{}_{}{}", ver, sec, time, team1, team2, slot, EXTENSION_STR);
}

}  // namespace brv
