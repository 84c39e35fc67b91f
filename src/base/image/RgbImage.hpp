#pragma once
// A captured picture: 8-bit red, green and blue a pixel, no alpha, rows from the top down. This
// is what the screen and card captures give and what the share folder and sheet take as PNG.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brv {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 3 bytes

    bool valid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    }
    // Red, green and blue of the pixel at column x, row y (from the top).
    const uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
    }

    // The picture as a PNG file's bytes; empty for a picture that is not valid().
    std::string encodePng() const;
    // Writes it as PNG over whatever the file held, through a temporary file. False, with a
    // logged error, for an invalid picture or a file that cannot be written.
    bool writePng(const std::filesystem::path& file) const;
};

}  // namespace brv
