// Replay files, as the gallery downloads them from strangers and the replay folder holds them.
// The first byte chooses what the rest is: the stored (gzip) bytes themselves, or the XML
// inside, packed here so that most inputs reach the XML reader and the playback checks.
#include "replay/file/CookieForReplay.hpp"
#include "replay/file/DownloadedReplay.hpp"
#include "replay/file/ReplayXml.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    brv::fuzz::quietLog();
    std::string_view rest = brv::fuzz::textOf(data + 1, size - 1);
    std::string stored = data[0] % 2 ? brv::CookieForReplay::pack(rest) : std::string(rest);
    (void)brv::ReplaySimpleData(std::string(rest.substr(0, 80))).valid();
    std::optional<brv::CompleteReplayData> record = brv::DownloadedReplay::read(stored);
    if (!record) return 0;
    // A replay that plays must be written to a file that reads and plays again.
    std::string again = brv::CookieForReplay::pack(brv::ReplayXml::write(*record));
    if (!brv::DownloadedReplay::read(again)) __builtin_trap();
    return 0;
}
