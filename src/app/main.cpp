// Brevantis: a football career for touch screens.
#include <CLI/CLI.hpp>

#include "app/GameSetup.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/QtApp.hpp"

int main(int argc, char** argv) {
    CLI::App cli{"Brevantis: a football career"};
    cli.set_version_flag("--version", "football-career 0.1.0");
    std::string dataDir;
    uint64_t seed = 0;
    std::string window;
    bool headless = false;
    cli.add_option("--data-dir", dataDir, "Folder for careers, replays and settings");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--window", window, "Window size as WxH")->check([](const std::string& s) {
        return brv::QtApp::parseSize(s) ? std::string() : "expected WxH, such as 540x960";
    });
    cli.add_flag("--headless", headless, "Run without a window");
    CLI11_PARSE(cli, argc, argv);

    if (!brv::QtApp::preparePlatform(headless)) return 1;
    brv::AppOptions options;
    options.dataDir = dataDir;
    options.window = brv::QtApp::parseSize(window);
    options.headless = headless;
    brv::QtApp app(argc, argv, options);

    brv::Engine engine;
    brv::log::info("Brevantis starting");
    app.install(engine);
    std::optional<uint64_t> fixedSeed;
    if (*seedOption) fixedSeed = seed;
    brv::GameSetup::installBackends(engine, app.host(), fixedSeed);
    brv::GameSetup::defineScenes(engine);
    brv::GameSetup::startOnlineServices(engine);
    engine.loadScene(brv::GameSetup::kFirstScene);
    return app.exec();
}
