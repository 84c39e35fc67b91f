/*
 * Parses numbers with std::from_chars, which ignores the locale, after trimming white space and a
 * leading plus. Any text left over after the number makes the result empty.
 */
#include "data/tables/NumberText.hpp"

#include <charconv>
#include <cmath>

namespace brv::NumberText {
namespace {

// "+7" becomes "7", but a plus before a minus is kept, so that from_chars refuses "+-7" instead of
// reading it as -7.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    text = text.substr(first, last - first + 1);
    // from_chars takes a minus but not a plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T, class... Format>
std::optional<T> parseWhole(std::string_view text, Format... format) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // from_chars stops at the first character it cannot use, so "12a" leaves end before the a and
    // is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars also accepts "inf" and "nan", which are turned away here.
template <class F>
std::optional<F> finiteOnly(std::optional<F> value) {
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text, 10); }

std::optional<float> parseFloat(std::string_view text) {
    return finiteOnly(parseWhole<float>(text, std::chars_format::general));
}

std::optional<double> parseDouble(std::string_view text) {
    return finiteOnly(parseWhole<double>(text, std::chars_format::general));
}

}  // namespace brv::NumberText
