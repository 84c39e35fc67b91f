#pragma once
// What every harness shares: a quiet log that still fails on nothing (a reader is expected to
// log its refusals), the shipped assets as resources, one engine for readers that answer on a
// later frame, and the fuzzer's bytes as text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Resources.hpp"
#include "engine/services/Settings.hpp"

namespace brv::fuzz {

inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logs stay off the console: a refusal is the expected answer to most inputs.
inline void quietLog() { log::setConsoleMuted(true); }

// A folder of this process in the temporary folder (TMPDIR: a memory-backed one is much
// faster), made empty once and removed when the run ends.
inline std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("brv-fuzz-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    // Registered once the folder is made, so it runs before the folder's name is destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ec;
                                          std::filesystem::remove_all(folder, ec);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

// One engine for the whole run, with the shipped assets, an in-memory settings store and the
// scratch folder as its data folder.
inline Engine& engine() {
    static Engine* engine = [] {
        quietLog();
        Resources::install(std::make_unique<FolderResources>(BRV_ASSETS_DIR));
        auto* e = new Engine();  // lives to the end of the process, as the game's does
        e->setSettings(std::make_unique<Settings>());
        e->setPlatform(std::make_unique<FixedPlatformServices>(scratchFolder()));
        return e;
    }();
    return *engine;
}

}  // namespace brv::fuzz
