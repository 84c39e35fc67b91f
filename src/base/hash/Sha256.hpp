#pragma once
// SHA-256 (FIPS 180-4) of a whole buffer. Signed cloud requests carry the digest of their body
// in a header that the signing in the web client does not add by itself.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brv {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    static Digest of(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits.
    static std::string hexOf(std::string_view bytes);
};

}  // namespace brv
