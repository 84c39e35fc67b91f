#pragma once
// Colours as hexadecimal text "RRGGBBAA".

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace brv {

// A colour of four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class ColorUtils {
public:
    // Eight upper-case digits.
    static std::string ColorToHex(Color32 color);
    // Red, green, blue and alpha in 0..1 from the first eight digits; FrameworkError for
    // fewer digits or one that is not hexadecimal.
    static glm::vec4 HexToColor(std::string_view hex);
};

}  // namespace brv
