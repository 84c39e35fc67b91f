/*
 * Recognises a picture by its leading bytes and reads its width and height at the places its
 * format fixes, without decoding any pixels. of() lets mimeType() choose the format, then reads
 * PNG and JPEG through helpers and GIF and BMP in place. dataUrl() relies on the same recognition
 * before it encodes the whole input with base64(). The byte readers do no bounds check, so their
 * callers compare the size first.
 */
#include "base/image/ImageSize.hpp"

#include <cstdint>

namespace brv {
namespace {

// char may be signed, so a byte such as 0x89 goes through unsigned char; otherwise it would widen
// to 0xFFFFFF89 and spoil the shifts and ORs built on it.
uint32_t byteAt(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }
uint32_t big16(std::string_view b, size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
uint32_t big32(std::string_view b, size_t i) { return big16(b, i) << 16 | big16(b, i + 2); }
uint32_t little16(std::string_view b, size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
uint32_t little32(std::string_view b, size_t i) {
    return little16(b, i) | little16(b, i + 2) << 16;
}

// substr() clips at the end of the input, so bytes shorter than the magic compare unequal instead
// of being read past their end.
bool starts(std::string_view b, std::string_view magic) {
    return b.substr(0, magic.size()) == magic;
}

constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpeg("\xff\xd8", 2);

std::optional<PixelSize> pngSize(std::string_view b) {
    // The first chunk is IHDR: width and height, big-endian, at bytes 16 and 20.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return PixelSize{static_cast<int>(big32(b, 16)), static_cast<int>(big32(b, 20))};
}

bool isFrameHeader(uint32_t marker) {
    // Start-of-frame markers C0..CF, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments behind the two-byte start marker until a frame header turns up. A segment's
// length counts its own two bytes but not the marker's, so a length of 16 at i = 2 puts the next
// marker at 20.
std::optional<PixelSize> jpegSize(std::string_view b) {
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return std::nullopt;
        uint32_t marker = byteAt(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        uint32_t length = big16(b, i + 2);
        if (isFrameHeader(marker)) {
            // Length, precision, then height and width.
            if (i + 9 > b.size()) return std::nullopt;
            return PixelSize{static_cast<int>(big16(b, i + 7)), static_cast<int>(big16(b, i + 5))};
        }
        // The length includes its own field, so less than 2 means damaged data.
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::string ImageSize::mimeType(std::string_view b) {
    if (starts(b, kPng)) return "image/png";
    if (starts(b, kJpeg)) return "image/jpeg";
    if (starts(b, "GIF87a") || starts(b, "GIF89a")) return "image/gif";
    if (starts(b, "BM")) return "image/bmp";
    return {};
}

std::optional<PixelSize> ImageSize::of(std::string_view b) {
    std::string type = mimeType(b);
    if (type == "image/png") return pngSize(b);
    if (type == "image/jpeg") return jpegSize(b);
    if (type == "image/gif" && b.size() >= 10)
        return PixelSize{static_cast<int>(little16(b, 6)), static_cast<int>(little16(b, 8))};
    if (type == "image/bmp" && b.size() >= 26) {
        // A bottom-up picture has a positive height, a top-down one a negative.
        auto height = static_cast<int32_t>(little32(b, 22));
        return PixelSize{static_cast<int>(little32(b, 18)), height < 0 ? -height : height};
    }
    return std::nullopt;
}

std::string ImageSize::base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes gives four digits: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs up to three bytes into 24 bits and cuts them into 6-bit digits. Missing bytes
        // count as zero bits and '=' fills their places: the single byte 'M' (0x4D) gives 19 and
        // 16, so "TQ==".
        uint32_t n = byteAt(bytes, i) << 16;
        if (i + 1 < bytes.size()) n |= byteAt(bytes, i + 1) << 8;
        if (i + 2 < bytes.size()) n |= byteAt(bytes, i + 2);
        out += kDigits[n >> 18 & 63];
        out += kDigits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

std::string ImageSize::dataUrl(std::string_view bytes) {
    std::string type = mimeType(bytes);
    return type.empty() ? std::string() : "data:" + type + ";base64," + base64(bytes);
}

}  // namespace brv
