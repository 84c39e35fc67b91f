/*
 * Adds and verifies the checksum trailer on binary records and repairs text that is not
 * well-formed UTF-8. On the way out a payload gets its CRC-32 appended; on the way in the same CRC
 * is computed again over everything before the trailer, and only a match hands the payload on. XML
 * output takes the other path, through a decoder that copies good sequences and replaces bad bytes
 * one at a time. No state is kept between calls.
 */
#include "base/serialize/SeralizeUtil.hpp"

#include <zlib.h>

#include <cstdint>

namespace brv {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when it is not one (overlong
// forms, surrogates and values above U+10FFFF included).
size_t sequenceLength(std::string_view bytes, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break every range
    // test below.
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    unsigned char lead = at(i);
    size_t left = bytes.size() - i;
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(at(i + 1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(at(i + 1)) || !continuation(at(i + 2))) return 0;
        if (lead == 0xE0 && at(i + 1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && at(i + 1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(at(i + 1)) || !continuation(at(i + 2)) ||
            !continuation(at(i + 3)))
            return 0;
        if (lead == 0xF0 && at(i + 1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && at(i + 1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

namespace {

constexpr size_t kChecksumSize = 4;

uint32_t crcOf(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string SeralizeUtil::withChecksum(std::string payload) {
    uint32_t crc = crcOf(payload);
    // Lowest byte first, whatever the machine's byte order: a CRC of 0x12345678 is appended as 78
    // 56 34 12.
    for (size_t i = 0; i < kChecksumSize; ++i) payload.push_back(static_cast<char>(crc >> (8 * i)));
    return payload;
}

std::optional<std::string_view> SeralizeUtil::checkedPayload(std::string_view bytes) {
    // Exactly four bytes would be a trailer with nothing before it, so that is refused too.
    if (bytes.size() <= kChecksumSize) {
        log::error("No record in {} bytes: too short", bytes.size());
        return std::nullopt;
    }
    std::string_view payload = bytes.substr(0, bytes.size() - kChecksumSize);
    uint32_t stored = 0;
    for (size_t i = 0; i < kChecksumSize; ++i)
        stored |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[payload.size() + i]))
                  << (8 * i);
    if (stored != crcOf(payload)) {
        log::error("No record in {} bytes: damaged (checksum differs)", bytes.size());
        return std::nullopt;
    }
    // A view into the caller's bytes, valid only while those live.
    return payload;
}

std::string SeralizeUtil::UTF8ByteArrayToString(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = sequenceLength(bytes, i);
        if (n == 0) {
            text.append(kReplacement);
            // Skipping one byte lets a good sequence right after a bad one survive: 41 C3 42
            // becomes A, U+FFFD, B.
            ++i;
            continue;
        }
        text.append(bytes.substr(i, n));
        i += n;
    }
    return text;
}

}  // namespace brv
