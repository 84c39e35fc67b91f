/*
 * Turns a career into one byte string and back, using the career archives and a checksum over the
 * body. Encoding builds the body before the header that describes it; decoding checks the header
 * against the bytes first and only then lets the archive build records from them.
 */
#include "data/save/CareerFile.hpp"

#include <zlib.h>

#include <exception>

#include "base/log/Log.hpp"
#include "data/save/CareerArchive.hpp"

namespace brv {

namespace {

uint32_t crcOf(std::string_view bytes) {
    // A null buffer makes crc32 return its start value; each pass continues from the sum so far,
    // so chunks give the same result as one call.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call; careers are far smaller, but stay within its type.
    while (!bytes.empty()) {
        uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<uint32_t>(crc);
}

struct Header {
    uint32_t magic = 0;
    uint32_t version = 0;
    uint64_t bodySize = 0;
    uint32_t crc = 0;

    template <class Archive>
    void serialize(Archive& ar) {
        // This order is the byte layout, 4 + 4 + 8 + 4 = 20 bytes without struct padding, and must
        // stay in step with kHeaderSize.
        ar(magic, version, bodySize, crc);
    }
};

}  // namespace

std::string CareerFile::encode(const LeagueStatusVO& career) {
    std::string body;
    {
        CareerOutputArchive archive(body);
        archive(career);
    }
    Header header{kMagic, kFormatVersion, body.size(), crcOf(body)};
    std::string file;
    file.reserve(kHeaderSize + body.size());
    {
        CareerOutputArchive archive(file);
        archive(header);
    }
    file += body;
    return file;
}

std::shared_ptr<LeagueStatusVO> CareerFile::decode(std::string_view bytes,
                                                   std::string_view source) {
    if (bytes.size() < kHeaderSize) {
        log::error("career file {} is cut short: {} bytes", source, bytes.size());
        return nullptr;
    }
    Header header;
    // The length check above guarantees these 20 bytes, so this read, outside the try block, does
    // not run short.
    CareerInputArchive(bytes.substr(0, kHeaderSize))(header);
    if (header.magic != kMagic) {
        log::error("{} is not a career file", source);
        return nullptr;
    }
    if (header.version != kFormatVersion) {
        log::error("career file {} has format version {}, this game reads {}", source,
                   header.version, kFormatVersion);
        return nullptr;
    }
    std::string_view body = bytes.substr(kHeaderSize);
    // A 120-byte file must state a body of exactly 100 bytes.
    if (header.bodySize != body.size()) {
        log::error("career file {} is {}: {} bytes of {}", source,
                   body.size() < header.bodySize ? "cut short" : "too long", body.size(),
                   header.bodySize);
        return nullptr;
    }
    if (crcOf(body) != header.crc) {
        log::error("career file {} is damaged: its checksum does not match", source);
        return nullptr;
    }
    try {
        auto career = std::make_shared<LeagueStatusVO>();
        CareerInputArchive archive(body);
        archive(*career);
        // A matching checksum says nothing about the layout, so a record graph that ends before
        // the body does is refused as well.
        if (archive.left() != 0) throw cereal::Exception("bytes left after the career");
        return career;
    } catch (const std::exception& e) {
        log::error("career file {} cannot be read: {}", source, e.what());
        return nullptr;
    }
}

}  // namespace brv
