// Picture sizes read from headers alone, and the data address a picture is shown under.
#include <gtest/gtest.h>

#include <string>

#include "base/image/ImageSize.hpp"

namespace brv {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    // Appended one at a time, so zero bytes are kept and do not end the string.
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The signature and IHDR chunk of a PNG of that size.
std::string pngHeader(int w, int h) {
    // PNG numbers are big-endian: a width of 300 becomes 0, 0, 1, 44. The 13 data bytes of IHDR
    // are the two sizes and the five values after them; the string ends there, without the chunk's
    // CRC.
    return bytes({0x89,
                  'P',
                  'N',
                  'G',
                  '\r',
                  '\n',
                  0x1a,
                  '\n',
                  0,
                  0,
                  0,
                  13,
                  'I',
                  'H',
                  'D',
                  'R',
                  w >> 24,
                  (w >> 16) & 255,
                  (w >> 8) & 255,
                  w & 255,
                  h >> 24,
                  (h >> 16) & 255,
                  (h >> 8) & 255,
                  h & 255,
                  8,
                  6,
                  0,
                  0,
                  0});
}

TEST(ImageSize, ReadsTheSizeOfEachKindFromItsHeader) {
    // GIF and BMP store little-endian sizes, so the bytes F0 FF FF FF are -16 and must be read as
    // a height of 16. The JPEG segment length of 6 includes its own two bytes, leaving the four
    // letters to skip; the extra 0xFF after them is a fill byte before the frame marker.
    struct Case {
        const char* kind;
        std::string data;
        int width, height;
    } cases[] = {
        {"png", pngHeader(300, 128), 300, 128},
        // An application segment to step over, then a baseline frame of 64 x 48 (height first).
        {"jpeg", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F', 0xFF,
                        0xFF, 0xC0, 0,    11,   8, 0, 48,  0,   64,  3}),
         64, 48},
        {"gif", std::string("GIF89a") + bytes({10, 0, 9, 0}), 10, 9},
        // A top-down bitmap stores a negative height.
        {"bmp",
         std::string("BM") + std::string(16, '\0') + bytes({32, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF}),
         32, 16},
    };
    for (const Case& c : cases) {
        auto size = ImageSize::of(c.data);
        ASSERT_TRUE(size.has_value()) << c.kind;
        EXPECT_EQ(size->width, c.width) << c.kind;
        EXPECT_EQ(size->height, c.height) << c.kind;
        EXPECT_EQ(ImageSize::mimeType(c.data), std::string("image/") + c.kind);
    }
}

TEST(ImageSize, RefusesWhatIsNoPictureOrIsCutShort) {
    EXPECT_FALSE(ImageSize::of("").has_value());
    EXPECT_FALSE(ImageSize::of("<html>not found</html>").has_value());
    // Twenty bytes end right after the width, so the height is missing.
    EXPECT_FALSE(ImageSize::of(pngHeader(64, 64).substr(0, 20)).has_value());
    // The segment claims 40 bytes, but the data ends after four of them.
    EXPECT_FALSE(ImageSize::of(bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 40, 1, 2})).has_value());
    // A segment length counts its own two bytes, so 1 is impossible and must not be used as a
    // step.
    EXPECT_FALSE(ImageSize::of(bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 1, 0xFF, 0xC0})).has_value());
    EXPECT_EQ(ImageSize::dataUrl("plain text"), "");
}

TEST(ImageSize, DataAddressesCarryTheKindAndBase64) {
    // Three bytes fill four characters; two bytes need one padding sign and a single byte needs
    // two.
    EXPECT_EQ(ImageSize::base64("Man"), "TWFu");
    EXPECT_EQ(ImageSize::base64("Ma"), "TWE=");
    EXPECT_EQ(ImageSize::base64("M"), "TQ==");
    // These bytes split into the six-bit values 63, 62 and 60, which covers both special
    // characters and bytes above 127.
    EXPECT_EQ(ImageSize::base64(bytes({0xFF, 0xEF})), "/+8=");
    // The signature alone is enough here: the kind is needed, the size is not.
    EXPECT_EQ(ImageSize::dataUrl(std::string("GIF89a")),
              "data:image/gif;base64," + ImageSize::base64("GIF89a"));
}

}  // namespace
}  // namespace brv
