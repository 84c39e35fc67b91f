// Career slot files. The first byte chooses what the rest is: the file as it lies on disk, or
// the body of a file with a sound header (magic, version, length and checksum made to fit), so
// that most inputs get past the checksum and reach the record reader itself.
#include <zlib.h>

#include <string>

#include "data/save/CareerArchive.hpp"
#include "data/save/CareerFile.hpp"
#include "support/FuzzSupport.hpp"

namespace {

std::string withSoundHeader(std::string_view body) {
    uint32_t crc = static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    std::string file;
    brv::CareerOutputArchive archive(file);
    archive(brv::CareerFile::kMagic, brv::CareerFile::kFormatVersion,
            static_cast<uint64_t>(body.size()), crc);
    return file += body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    brv::fuzz::quietLog();
    std::string_view rest = brv::fuzz::textOf(data + 1, size - 1);
    std::string file = data[0] % 2 ? withSoundHeader(rest) : std::string(rest);
    if (std::shared_ptr<brv::LeagueStatusVO> career = brv::CareerFile::decode(file, "fuzz"))
        (void)brv::CareerFile::encode(*career);
    return 0;
}
