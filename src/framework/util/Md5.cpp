/*
 * Computes the MD5 digest of a byte string held in memory. digest feeds the full 64-byte chunks to
 * State::block, then a padded copy of the remainder, and writes out the four state words; hex
 * prints that result. Each block call builds on the state the previous one left, so the chunks
 * must go in order.
 */
#include "framework/util/Md5.hpp"

#include <fmt/format.h>

#include <bit>

namespace brv {
namespace {

// Left rotations for the 64 steps: four amounts repeat within each run of 16 steps.
constexpr std::array<uint32_t, 64> kShifts = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// The sines' table of the standard, written out so no floating point is involved.
constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

struct State {
    uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    void block(const uint8_t* chunk) {
        uint32_t m[16];
        // Words are read low byte first whatever the machine's byte order: 01 02 03 04 gives
        // 0x04030201.
        for (size_t i = 0; i < 16; ++i)
            m[i] = uint32_t(chunk[4 * i]) | uint32_t(chunk[4 * i + 1]) << 8 |
                   uint32_t(chunk[4 * i + 2]) << 16 | uint32_t(chunk[4 * i + 3]) << 24;
        uint32_t A = a, B = b, C = c, D = d;
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t f, g;
            if (i < 16) {
                f = (B & C) | (~B & D);
                g = i;
            } else if (i < 32) {
                f = (D & B) | (~D & C);
                // Takes the words in the order 1, 6, 11, 0 and so on, each once in these 16 steps.
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = B ^ C ^ D;
                g = (3 * i + 5) % 16;
            } else {
                f = C ^ (B | ~D);
                g = (7 * i) % 16;
            }
            // f came from the old registers, and the sum below still needs the old A, so A is
            // replaced last.
            uint32_t next = D;
            D = C;
            C = B;
            B = B + std::rotl(A + f + kSines[i] + m[g], static_cast<int>(kShifts[i]));
            A = next;
        }
        a += A;
        b += B;
        c += C;
        d += D;
    }
};

}  // namespace

std::array<uint8_t, 16> Md5::digest(std::string_view bytes) {
    State state;
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64)
        state.block(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
    // The tail, a one bit, zeros, and the length in bits: one or two more blocks.
    std::string tail(bytes.substr(whole));
    // Padding to 56 leaves eight bytes for the length: a 55-byte remainder fills one block, a
    // 56-byte one needs two.
    tail += '\x80';
    while (tail.size() % 64 != 56) tail += '\0';
    uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    // The length goes in low byte first: 3 bytes are 24 bits, so 0x18 and seven zeros.
    for (int i = 0; i < 8; ++i) tail += static_cast<char>(bits >> (8 * i));
    for (size_t at = 0; at < tail.size(); at += 64)
        state.block(reinterpret_cast<const uint8_t*>(tail.data()) + at);
    std::array<uint8_t, 16> out{};
    uint32_t words[4] = {state.a, state.b, state.c, state.d};
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i) out[4 * w + i] = static_cast<uint8_t>(words[w] >> (8 * i));
    return out;
}

std::string Md5::hex(std::string_view bytes) {
    std::string out;
    // Two digits keep a leading zero, so 10 prints as "0a".
    for (uint8_t byte : digest(bytes)) out += fmt::format("{:02x}", byte);
    return out;
}

}  // namespace brv
