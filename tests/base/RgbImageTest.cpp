// Pictures written as PNG: the bytes a decoder needs (checked against the toolkit's decoder in
// the platform tests), and refusals for an empty picture or a place that cannot be written.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "base/file/AtomicFile.hpp"
#include "base/image/ImageSize.hpp"
#include "base/image/RgbImage.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

namespace fs = std::filesystem;

RgbImage gradient(int w, int h) {
    RgbImage img{w, h, {}};
    // Red follows x and green follows y, so swapped axes or shifted rows change the bytes. The
    // products fit a byte up to 7 pixels wide and 5 high.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.pixels.insert(img.pixels.end(),
                              {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200});
    return img;
}

// The image data of a PNG made of one IDAT chunk, inflated.
std::string inflatedRows(const std::string& png, size_t expected) {
    // A chunk is a four-byte big-endian length, its name and then its data, so the length starts
    // four bytes before the name and the data four bytes after it.
    const size_t at = png.find("IDAT");
    if (at == std::string::npos || at < 4) return {};
    const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at - 4);
    const uLong length = (uLong(p[0]) << 24) | (uLong(p[1]) << 16) | (uLong(p[2]) << 8) | p[3];
    std::string out(expected, '\0');
    // Goes in as the room available and comes out as the bytes written; a stream longer than
    // expected makes uncompress fail, and the result is empty.
    uLongf size = expected;
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(png.data() + at + 4), length) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

TEST(RgbImage, APngHoldsTheSizeAndEveryRowBehindItsFilterByte) {
    const RgbImage img = gradient(5, 3);
    const std::string png = img.encodePng();
    auto size = ImageSize::of(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 5);
    EXPECT_EQ(size->height, 3);
    // The closing chunk has no data: after its length come the name and a four-byte CRC, so the
    // name starts eight bytes from the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    // Each row is one filter byte and 5 * 3 colour bytes, so three rows make 48.
    const std::string rows = inflatedRows(png, 3 * (1 + 5 * 3));
    ASSERT_EQ(rows.size(), 3u * 16u);
    for (int y = 0; y < 3; ++y) {
        // Filter 0 leaves the row as it is, which allows the direct comparison with the pixels.
        EXPECT_EQ(rows[static_cast<size_t>(y) * 16], '\0') << "row " << y;
        EXPECT_EQ(rows.compare(static_cast<size_t>(y) * 16 + 1, 15,
                               reinterpret_cast<const char*>(img.at(0, y)), 15),
                  0)
            << "row " << y;
    }
}

TEST(RgbImage, NoPictureAndNoPlaceAreRefusedWithAReason) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("brv-png-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeFileAtomic(dir / "file", "x");
    RgbImage shortPixels = gradient(4, 4);
    // A 4 x 4 picture needs 48 bytes and now has 47.
    shortPixels.pixels.pop_back();
    const struct {
        const char* what;
        RgbImage image;
        fs::path file;
    } cases[] = {
        {"empty picture", RgbImage{}, dir / "a.png"},
        {"pixels short of the size", shortPixels, dir / "b.png"},
        {"folder that is a file", gradient(2, 2), dir / "file" / "c.png"},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_FALSE(c.image.writePng(c.file)) << c.what;
        // A refusal must leave no file behind.
        EXPECT_FALSE(fs::exists(c.file)) << c.what;
        EXPECT_FALSE(log.errors.empty()) << c.what;
    }
    // A good picture in the same folder succeeds, so the refusals above come from their own cases
    // and not from the folder.
    EXPECT_TRUE(gradient(2, 2).writePng(dir / "d.png"));
    EXPECT_TRUE(fs::exists(dir / "d.png"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace brv
