/*
 * Joins path parts and digests a file's bytes, turning a failed read into an empty string.
 */
#include "framework/util/FileUtils.hpp"

#include "base/file/AtomicFile.hpp"
#include "framework/util/FrameworkError.hpp"
#include "framework/util/Md5.hpp"

namespace brv {

std::filesystem::path FileUtils::CombinePath(const std::vector<std::string>& names) {
    if (names.empty()) throw FrameworkError("no path parts to combine");
    std::filesystem::path out;
    // An absolute name replaces everything joined before it.
    for (auto& name : names) out /= name;
    return out;
}

std::string FileUtils::GetMd5HashFromFile(const std::filesystem::path& fileName) {
    auto bytes = readFile(fileName);
    return bytes ? Md5::hex(*bytes) : "";
}

}  // namespace brv
