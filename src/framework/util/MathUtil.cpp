/*
 * Draws random numbers from the shared generator and converts 32-bit numbers to and from
 * hexadecimal text.
 */
#include "framework/util/MathUtil.hpp"

#include <fmt/format.h>

#include <charconv>

#include "framework/util/FrameworkError.hpp"

namespace brv {
namespace {
constexpr float kFloatDrawHeadroom = 0.0001f;  // lets a float draw reach max itself
}  // namespace

int MathUtil::random(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(Random::generator());
}

float MathUtil::random(float min, float max) {
    float top = max + kFloatDrawHeadroom;
    // The distribution excludes its upper bound, so the bound is the next float above top.
    return std::uniform_real_distribution<float>(min,
                                                 std::nextafter(top, top + 1))(Random::generator());
}

std::string MathUtil::IntToHex(uint32_t crc) { return fmt::format("{:X}", crc); }

uint32_t MathUtil::HexToInt(std::string_view crc) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(crc.data(), crc.data() + crc.size(), value, 16);
    // Parsing stops at the first non-digit, so "12G" fails the end check, while "100000000"
    // exceeds 32 bits and sets error.
    if (crc.empty() || error != std::errc() || end != crc.data() + crc.size())
        throw FrameworkError("not a hexadecimal number: " + std::string(crc));
    return value;
}

}  // namespace brv
