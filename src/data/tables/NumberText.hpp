#pragma once
// Numbers written in the shipped tables and downloaded files. Always read with a decimal point,
// whatever the device's number format, so "1.5" means one and a half everywhere.

#include <optional>
#include <string_view>

namespace brv::NumberText {

// A decimal integer; surrounding white space and a sign allowed. Nothing when the text holds
// anything else or the value does not fit an int.
std::optional<int> parseInt(std::string_view text);
// A decimal number with an optional point and exponent; surrounding white space and a sign
// allowed. Nothing for any other text, and for infinities and NaN, which no table means.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace brv::NumberText
