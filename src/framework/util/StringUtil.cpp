/*
 * Cuts, spaces and formats text. Lengths and letter tests work on single bytes, and only A-Z and
 * a-z count as letters. SplitOnCapitals asks breaksBefore about each gap between neighbours; the
 * other functions stand alone.
 */
#include "framework/util/StringUtil.hpp"

#include <fmt/format.h>

namespace brv {
namespace {
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool letter(char c) { return upper(c) || lower(c); }

// A space belongs between text[i - 1] and text[i].
bool breaksBefore(std::string_view text, size_t i) {
    char before = text[i - 1], here = text[i];
    bool acronymEnds = upper(before) && upper(here) && i + 1 < text.size() && lower(text[i + 1]);
    bool capitalStarts = !upper(before) && upper(here);
    bool letterEnds = letter(before) && !letter(here);
    return acronymEnds || capitalStarts || letterEnds;
}
}  // namespace

std::vector<std::string> StringUtil::Split(std::string_view strValue, std::string_view splitValue) {
    std::vector<std::string> parts;
    // An empty separator would match at the same place again and again without moving on.
    if (splitValue.empty()) return {std::string(strValue)};
    size_t from = 0;
    for (size_t at; (at = strValue.find(splitValue, from)) != std::string_view::npos;
         from = at + splitValue.size())
        parts.emplace_back(strValue.substr(from, at - from));
    // The rest is a part even when empty: "a," gives "a" and "".
    parts.emplace_back(strValue.substr(from));
    return parts;
}

std::string StringUtil::SplitStringByMaxChars(std::string_view strValue, size_t maxChars) {
    if (strValue.size() <= maxChars) return std::string(strValue);
    return std::string(strValue.substr(0, maxChars)) + "...";
}

std::string StringUtil::SplitStringByStartEnd(std::string_view strValue, std::string_view start,
                                              std::string_view end) {
    // The end is sought only after the start is cut off: "a[b[c]d" with "[" and "]" gives "c".
    if (size_t at = strValue.rfind(start); at != std::string_view::npos)
        strValue = strValue.substr(at + start.size());
    if (size_t at = strValue.find(end); at != std::string_view::npos)
        strValue = strValue.substr(0, at);
    return std::string(strValue);
}

std::string StringUtil::SplitOnCapitals(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && breaksBefore(text, i)) out += ' ';
        out += text[i];
    }
    return out;
}

std::string StringUtil::ToStringWithDecimalPlaces(double num, int decimalPlaces) {
    // fmt rejects a negative precision, so it is raised to 0.
    return fmt::format("{:.{}f}", num, decimalPlaces < 0 ? 0 : decimalPlaces);
}

std::string StringUtil::ToStringWithOrdinal(int num) {
    if (num <= 0) return std::to_string(num);
    int lastTwo = num % 100;
    const char* suffix = "th";
    // 111 leaves 11 and keeps "th"; 121 leaves 21 and takes "st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (num % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(num) + suffix;
}

}  // namespace brv
