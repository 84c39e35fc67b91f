// The local gallery folder's record files, as a game without a cloud account keeps them: up
// to four records (the input split at 0xFF bytes) are paged through, liked and made into the
// curated list, which the gallery then reads.
#include <filesystem>

#include "base/file/AtomicFile.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/cloud/LocalFolderCloudStore.hpp"
#include "support/FuzzSupport.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brv;
    Engine& engine = fuzz::engine();
    const fs::path folder = fuzz::scratchFolder() / "gallery";
    fs::remove_all(folder);
    fs::create_directories(folder / "records");
    std::string_view rest = fuzz::textOf(data, size);
    for (int record = 0; record < 4 && !rest.empty(); ++record) {
        size_t cut = rest.find('\xff');
        writeFileAtomic(folder / "records" / (std::to_string(record) + ".json"),
                        rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    AWSManager gallery;
    gallery.setStore(std::make_unique<LocalFolderCloudStore>(folder));
    gallery.getReplays([](auto items) { (void)items; });
    engine.runFrames(2);
    gallery.getReplays([](auto items) { (void)items; });  // the page after the first
    gallery.like("0");
    gallery.getGoodReplaysFromXML([](auto items) { (void)items; });
    engine.runFrames(2);
    return 0;
}
