/*
 * Holds the installed resource source and reads resources from a folder. text() goes through the
 * virtual read() with its default extensions, adding only the log line on a miss.
 */
#include "engine/services/Resources.hpp"

#include <fstream>
#include <sstream>

#include "base/log/Log.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {
std::unique_ptr<Resources>& slot() {
    // The working directory is taken once, at the first use of the slot; changing it later does
    // not move the default folder.
    static std::unique_ptr<Resources> r =
        std::make_unique<FolderResources>(std::filesystem::current_path() / "assets");
    return r;
}
}  // namespace

Resources& Resources::current() { return *slot(); }
void Resources::install(std::unique_ptr<Resources> resources) { slot() = std::move(resources); }

std::optional<std::string> Resources::text(const std::string& path) const {
    auto t = read(path);
    if (!t) log::error("resource {} is missing", path);
    return t;
}

std::optional<std::string> FolderResources::read(const std::string& path,
                                                 const std::vector<std::string>& extensions) const {
    // Resource paths never climb out of the resource folder.
    if (path.find("..") != std::string::npos) return std::nullopt;
    // Order decides: "lang/lang" tries lang.xml, lang.txt, lang.json and then the bare name, which
    // is also how a path with its extension already given is found.
    for (const std::string& ext : extensions) {
        std::filesystem::path p = root_ / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    return std::nullopt;
}

}  // namespace brv
