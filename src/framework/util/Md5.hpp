#pragma once
// The MD5 digest of bytes (RFC 1321), for checking that a file is the one expected; not for
// anything that needs to resist an attacker.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brv {

class Md5 {
public:
    static std::array<uint8_t, 16> digest(std::string_view bytes);
    // 32 lower-case hexadecimal digits.
    static std::string hex(std::string_view bytes);
};

}  // namespace brv
