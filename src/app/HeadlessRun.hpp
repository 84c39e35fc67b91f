#pragma once
// Runs a debug scene with no window and no frame pacing: logic frames follow each other as
// fast as they compute, with the game's rules, tables and texts but no screens, sound or
// network. The run ends when the scene reports that it is finished.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brv {

struct HeadlessOptions {
    std::string scene;
    std::filesystem::path dataDir;  // empty: a new temporary folder, removed afterwards
    std::optional<uint64_t> seed;
    int seasons = 0;  // of automatic play; 0 for ever
};

class HeadlessRun {
public:
    // The scenes a run can start.
    static const char* const* sceneNames();
    // 0 when the scene finished and no error was logged; 1 otherwise.
    static int run(const HeadlessOptions& options);
};

}  // namespace brv
