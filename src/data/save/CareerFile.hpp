#pragma once
// The bytes of a career slot file: a header naming the format, its version, the length and the
// CRC-32 of the body, then the career record graph. A file from a newer version, a cut or
// damaged file, or one that is not a career at all gives a logged error and no career.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/career/LeagueStatusVO.hpp"

namespace brv {

class CareerFile {
public:
    static constexpr uint32_t kFormatVersion = 1;
    // "BRVC", the first four bytes of every career file.
    static constexpr uint32_t kMagic = 0x43565242;
    // Magic, version, body length (8 bytes) and body CRC.
    static constexpr size_t kHeaderSize = 4 + 4 + 8 + 4;

    static std::string encode(const LeagueStatusVO& career);
    // The career, or null after logging why the bytes hold none; source names them in the log.
    static std::shared_ptr<LeagueStatusVO> decode(std::string_view bytes, std::string_view source);
};

}  // namespace brv
