// Brevantis: a football career for touch screens.
#include <CLI/CLI.hpp>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Brevantis: a football career"};
    app.set_version_flag("--version", "football-career 0.1.0");
    std::string dataDir;
    uint64_t seed = 0;
    std::string window;
    bool headless = false;
    app.add_option("--data-dir", dataDir, "Folder for careers, replays and settings");
    app.add_option("--seed", seed, "Seed of the game's random numbers");
    app.add_option("--window", window, "Window size as WxH");
    app.add_flag("--headless", headless, "Run without a window");
    CLI11_PARSE(app, argc, argv);

    brv::Engine engine;
    brv::log::info("Brevantis starting");
    return 0;
}
