#pragma once
// Where the tests read the game's assets: the folder BRV_ASSETS names (ctest sets it), else the
// assets of the source tree the tests were built from, so a test binary started by hand finds
// them too.

#include <cstdlib>
#include <string>

namespace brv::test {

inline std::string assetsDir() {
    if (const char* folder = std::getenv("BRV_ASSETS"); folder && *folder) return folder;
    return std::string(BRV_SOURCE_DIR) + "/assets";
}

}  // namespace brv::test
