#pragma once
// A new folder of its own under the system's temporary folder, removed with everything in it
// when this goes. Debug scenes play in one unless a data folder is given, so they never touch a
// player's careers.

#include <filesystem>
#include <random>
#include <string>

namespace brv {

class ScratchFolder {
public:
    ScratchFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("brevantis-scene-" + std::to_string(std::random_device{}()));
        std::error_code ec;  // a folder that cannot be made is reported by whoever uses it
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace brv
