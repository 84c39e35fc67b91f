/*
 * Holds the installed share provider and implements the one that copies the file into a folder.
 * share() settles the folder, reads the source, picks an unused numbered name and writes the copy;
 * a failure at any of these steps returns an outcome with handed false and no path.
 */
#include "engine/services/ShareSheet.hpp"

#include <fmt/format.h>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {
namespace {

constexpr int kMostCopies = 10000;  // numbered names tried before giving up

std::unique_ptr<ShareSheet>& slot() {
    static std::unique_ptr<ShareSheet> sheet = std::make_unique<ShareFolder>();
    return sheet;
}
[[maybe_unused]] const bool g_reset =
    GlobalState::add("ShareSheet", [] { slot() = std::make_unique<ShareFolder>(); });

}  // namespace

ShareSheet& ShareSheet::current() { return *slot(); }
void ShareSheet::install(std::unique_ptr<ShareSheet> sheet) { slot() = std::move(sheet); }

// A folder given at construction wins; otherwise the engine's data folder is looked up at each
// share. Empty means there is neither, and share() refuses.
std::filesystem::path ShareFolder::folder() const {
    if (!folder_.empty()) return folder_;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return {};
    return engine->platform().dataDir() / kFolderName;
}

ShareOutcome ShareFolder::share(const ShareRequest& request) {
    const std::filesystem::path into = folder();
    if (into.empty()) {
        log::error("there is no folder to keep the shared file {}", request.file.string());
        return {};
    }
    // The whole file is read into memory before a name is chosen, so an unreadable source leaves
    // nothing in the folder.
    std::optional<std::string> bytes = readFile(request.file);
    if (!bytes) {
        log::error("the shared file {} cannot be read", request.file.string());
        return {};
    }
    const std::filesystem::path target = freeName(into, request.file);
    if (target.empty() || !writeFileAtomic(target, *bytes)) return {};
    log::info("shared \"{}\" ({}) kept at {}", request.title, request.mimeType, target.string());
    return {true, target};
}

// "sharedImg.png" becomes "sharedImg-1.png", "sharedImg-2.png", ... whichever is free first.
std::filesystem::path ShareFolder::freeName(const std::filesystem::path& folder,
                                            const std::filesystem::path& file) const {
    const std::string stem = file.stem().string();
    const std::string ext = file.extension().string();
    std::error_code ec;
    // The plain name is never used, even when free. With sharedImg-1.png and sharedImg-2.png
    // present the copy becomes sharedImg-3.png; if the first is deleted later, the next share
    // takes number 1 again. After 10000 taken names the result is empty.
    for (int n = 1; n <= kMostCopies; ++n) {
        std::filesystem::path candidate = folder / fmt::format("{}-{}{}", stem, n, ext);
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
    log::error("the folder {} holds too many shared files", folder.string());
    return {};
}

}  // namespace brv
