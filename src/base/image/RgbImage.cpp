/*
 * Builds a PNG file in memory from the raw rows of a picture and writes it out. encodePng()
 * compresses the rows first and then lays the chunks behind the signature. An empty string stands
 * for failure at each step, up to writePng(), which logs it and leaves the file untouched.
 */
#include "base/image/RgbImage.hpp"

#include <zlib.h>

#include <array>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"

namespace brv {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kNoFilter = 0;

// Shifting puts the most significant byte first, as PNG wants, whatever the host's byte order: 640
// becomes 00 00 02 80.
void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// One chunk: its length, type and data, then the CRC of type and data.
void putChunk(std::string& out, const char (&type)[5], const std::string& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    // Taken only after both appends, since growing the string may move its buffer.
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    putBigEndian(out,
                 static_cast<uint32_t>(crc32(0L, crcFrom, static_cast<uInt>(4 + data.size()))));
}

std::string header(int width, int height) {
    std::string h;
    putBigEndian(h, static_cast<uint32_t>(width));
    putBigEndian(h, static_cast<uint32_t>(height));
    h.push_back(static_cast<char>(kBitDepth));
    h.push_back(static_cast<char>(kColourTypeRgb));
    h.append(3, '\0');  // deflate, adaptive filtering, no interlace
    return h;
}

// The rows, each behind its filter byte, deflated.
std::string compressedRows(const RgbImage& image) {
    const size_t row = static_cast<size_t>(image.width) * 3;
    std::string raw;
    // One filter byte goes with each row, so a 2 x 2 picture has 2 * (6 + 1) = 14 raw bytes.
    raw.reserve((row + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(static_cast<char>(kNoFilter));
        raw.append(reinterpret_cast<const char*>(image.at(0, y)), row);
    }
    // compress2() reads size as the room available and returns the length used in it, so the
    // buffer starts at the worst case and is trimmed afterwards.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

}  // namespace

std::string RgbImage::encodePng() const {
    if (!valid()) return {};
    std::string rows = compressedRows(*this);
    // A zlib stream is never empty, so empty rows can only mean that compression failed.
    if (rows.empty()) return {};
    std::string out(kSignature.begin(), kSignature.end());
    putChunk(out, "IHDR", header(width, height));
    putChunk(out, "IDAT", rows);
    putChunk(out, "IEND", {});
    return out;
}

bool RgbImage::writePng(const std::filesystem::path& file) const {
    std::string png = encodePng();
    if (png.empty()) {
        log::error("no picture to write to {}", file.string());
        return false;
    }
    return writeFileAtomic(file, png);
}

}  // namespace brv
