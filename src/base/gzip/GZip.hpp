#pragma once
// Whole-buffer gzip (RFC 1952) for replay files. Bytes are held in std::string, as files are
// read and written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

class GZip {
public:
    static constexpr int kDefaultLevel = -1;  // zlib's balance of size and speed
    static constexpr int kFastestLevel = 1;

    // One gzip member, deflated at that level (1 fastest to 9 smallest); an empty input gives a
    // complete member.
    static std::string Compress(std::string_view bytes, int level = kDefaultLevel);
    // The content of the gzip member(s). Truncated, damaged or non-gzip input, or content that
    // would grow beyond maxBytes, is logged as an error and gives nothing.
    static std::optional<std::string> Decompress(std::string_view bytes,
                                                 size_t maxBytes = SIZE_MAX);
};

}  // namespace brv
