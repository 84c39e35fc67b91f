#pragma once
// Text helpers: splitting, shortening, words from capitals, numbers with decimals and
// ordinals.

#include <string>
#include <string_view>
#include <vector>

namespace brv {

class StringUtil {
public:
    // The parts between the separators, empty parts included.
    static std::vector<std::string> Split(std::string_view strValue, std::string_view splitValue);
    // The first maxChars characters and "..." when the text is longer.
    static std::string SplitStringByMaxChars(std::string_view strValue, size_t maxChars);
    // After the last start, then before the first end, each when present.
    static std::string SplitStringByStartEnd(std::string_view strValue, std::string_view start,
                                             std::string_view end);
    // "PlayerIDCard2" -> "Player ID Card 2".
    static std::string SplitOnCapitals(std::string_view text);
    static std::string ToStringWithDecimalPlaces(double num, int decimalPlaces);
    // 1st, 2nd, 3rd, 4th, 11th, 21st...; the plain number for 0 and below.
    static std::string ToStringWithOrdinal(int num);
};

}  // namespace brv
