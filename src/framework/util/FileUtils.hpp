#pragma once
// Paths and file digests.

#include <filesystem>
#include <string>
#include <vector>

namespace brv {

class FileUtils {
public:
    // The names joined as path parts in order; FrameworkError for no names.
    static std::filesystem::path CombinePath(const std::vector<std::string>& names);
    // The file's MD5 digest as 32 lower-case hexadecimal digits; "" when it does not exist or
    // cannot be read.
    static std::string GetMd5HashFromFile(const std::filesystem::path& fileName);
};

}  // namespace brv
