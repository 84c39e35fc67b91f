/*
 * Converts a byte colour to hexadecimal text, and such text to float components; reading ignores
 * what follows the eighth digit.
 */
#include "framework/util/ColorUtils.hpp"

#include <fmt/format.h>

#include <charconv>

#include "framework/util/FrameworkError.hpp"

namespace brv {

std::string ColorUtils::ColorToHex(Color32 c) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

glm::vec4 ColorUtils::HexToColor(std::string_view hex) {
    if (hex.size() < 8) throw FrameworkError("a colour needs eight hexadecimal digits");
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        unsigned byte = 0;
        const char* begin = hex.data() + 2 * static_cast<size_t>(i);
        auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        // from_chars reports no error once it has read one digit, so "1G" is caught only by the
        // end check.
        if (error != std::errc() || end != begin + 2)
            throw FrameworkError("not a hexadecimal colour: " + std::string(hex));
        out[i] = static_cast<float>(byte) / 255.0f;
    }
    return out;
}

}  // namespace brv
