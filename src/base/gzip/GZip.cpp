#include "base/gzip/GZip.hpp"

#include <zlib.h>

#include <climits>

#include "base/log/Log.hpp"

namespace brv {
namespace {

// Window bits 15 plus 16: the gzip wrapper rather than zlib's own.
constexpr int kGzipWindow = 15 + 16;
constexpr int kMemLevel = 8;
constexpr size_t kChunk = size_t{64} * 1024;

Bytef* input(std::string_view bytes) {
    // zlib's interface is not const-correct; it never writes through next_in.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

const char* reason(const z_stream& z, int code) {
    if (z.msg) return z.msg;
    return code == Z_BUF_ERROR ? "data ends too early" : zError(code);
}

// Returned by inflateInto when the content outgrows its limit.
constexpr int kTooLarge = 100;  // beside zlib's own codes

// Inflates into out from its current end; Z_STREAM_END once a member is complete.
int inflateInto(z_stream& z, std::string& out, size_t maxBytes) {
    int code = Z_OK;
    while (code == Z_OK) {
        if (out.size() > maxBytes) return kTooLarge;
        size_t used = out.size();
        out.resize(used + kChunk);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        z.avail_out = kChunk;
        code = inflate(&z, Z_NO_FLUSH);
        out.resize(used + (kChunk - z.avail_out));
        if (code == Z_OK && z.avail_in == 0 && z.avail_out != 0) return Z_BUF_ERROR;
    }
    return code;
}

}  // namespace

std::string GZip::Compress(std::string_view bytes, int level) {
    if (bytes.size() > UINT_MAX) {
        log::error("gzip: input of {} bytes is too large", bytes.size());
        return {};
    }
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        log::error("gzip: compressor could not start");
        return {};
    }
    std::string out(deflateBound(&z, bytes.size()), '\0');
    z.next_in = input(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int code = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (code != Z_STREAM_END) {
        log::error("gzip: compression failed: {}", zError(code));
        return {};
    }
    return out;
}

std::optional<std::string> GZip::Decompress(std::string_view bytes, size_t maxBytes) {
    if (bytes.size() > UINT_MAX) {
        log::error("gzip: input of {} bytes is too large", bytes.size());
        return std::nullopt;
    }
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        log::error("gzip: decompressor could not start");
        return std::nullopt;
    }
    z.next_in = input(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int code = Z_STREAM_END;
    // A gzip file may hold several members one after another; each is inflated in turn.
    do {
        code = inflateInto(z, out, maxBytes);
        if (code == Z_STREAM_END && z.avail_in > 0) inflateReset(&z);
    } while (code == Z_STREAM_END && z.avail_in > 0);
    if (code == Z_STREAM_END && out.size() > maxBytes) code = kTooLarge;
    std::string why = code == kTooLarge      ? fmt::format("content beyond {} bytes", maxBytes)
                      : code == Z_STREAM_END ? ""
                                             : reason(z, code);
    inflateEnd(&z);
    if (code != Z_STREAM_END) {
        log::error("gzip: data not readable ({} bytes): {}", bytes.size(), why);
        return std::nullopt;
    }
    return out;
}

}  // namespace brv
