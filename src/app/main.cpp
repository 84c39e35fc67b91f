// Brevantis: a football career for touch screens.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <exception>
#include <optional>

#include "app/GameSetup.hpp"
#include "app/HeadlessRun.hpp"
#include "app/ScratchFolder.hpp"
#include "app/scenes/AutoPlayScene.hpp"
#include "app/scenes/TestScenes.hpp"
#include "base/log/Log.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/QtApp.hpp"

namespace {

// The separator goes before each name except the first, so two names A and B give "A, B" with
// nothing to trim at the end.
std::string sceneList() {
    std::string names;
    for (const std::string& s : brv::HeadlessRun::sceneNames())
        names += (names.empty() ? "" : ", ") + s;
    return names;
}

// Reads the command line and takes one of three ways: a scene without a window goes to
// HeadlessRun, a scene in a window runs in the Qt loop, and without a scene the game itself
// starts. The result is the exit code of the process.
int run(int argc, char** argv) {
    CLI::App cli{"Brevantis: a football career"};
    cli.set_version_flag("--version", "football-career 0.1.0");
    std::string dataDir;
    uint64_t seed = 0;
    std::string window;
    bool headless = false;
    bool editor = false;
    std::string scene;
    int seasons = 0;
    cli.add_option("--data-dir", dataDir, "Folder for careers, replays and settings");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    // CLI11 takes an empty string from a check as success and any other text as the error to show.
    cli.add_option("--window", window, "Window size as WxH")->check([](const std::string& s) {
        return brv::QtApp::parseSize(s) ? std::string() : "expected WxH, such as 540x960";
    });
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_flag("--editor", editor,
                 "Development run: the kick scene's keyboard shortcuts, camera outline and "
                 "ball-touch marker and the match screen's skip buttons act");
    cli.add_option("--scene", scene,
                   "Start automatic play or a test scene instead of the game, in a temporary data "
                   "folder unless --data-dir is given. Scenes: " +
                       sceneList())
        ->check(CLI::IsMember(brv::HeadlessRun::sceneNames()));
    cli.add_option("--seasons", seasons, "Seasons automatic play ends after (0: never)")
        ->check(CLI::NonNegativeNumber);
    // The macro returns from run() on a bad argument and also after --help or --version, so
    // nothing below happens then.
    CLI11_PARSE(cli, argc, argv);
    std::optional<uint64_t> fixedSeed;
    // The option tests true only when it was given, so --seed 0 fixes the seed at 0 while leaving
    // it out keeps fixedSeed empty.
    if (*seedOption) fixedSeed = seed;

    // Decided before any Qt set-up in this function. --headless without a scene does not end here
    // but goes on to the normal start below.
    if (!scene.empty() && headless)
        return brv::HeadlessRun::run(argc, argv, {scene, dataDir, fixedSeed, seasons});

    if (!brv::QtApp::preparePlatform(headless)) return 1;
    // Declared before app and engine, so it is destroyed after them and the folder outlasts both.
    // It stays empty, and no folder is made, unless a scene runs without --data-dir.
    std::optional<brv::ScratchFolder> scratch;
    brv::AppOptions options;
    options.dataDir = dataDir;
    if (!scene.empty() && dataDir.empty()) options.dataDir = scratch.emplace().path();
    options.window = brv::QtApp::parseSize(window);
    options.headless = headless;
    options.editorRun = editor;
    brv::QtApp app(argc, argv, options);

    brv::Engine engine;
    brv::log::info("Brevantis starting");
    app.install(engine);
    brv::GameSetup::installBackends(engine, app.host(), fixedSeed);
    brv::GameSetup::defineScenes(engine);
    if (!scene.empty()) {
        // The season count is copied into the builder. At the end of play the exit code is 0 only
        // if no error was logged, so a run that finishes with logged errors still counts as
        // failed.
        engine.defineScene(brv::AutoPlayScene::kName, [seasons](brv::Engine& e) {
            brv::AutoPlayScene::build(
                e, seasons, [] { QCoreApplication::exit(brv::log::errorCount() == 0 ? 0 : 1); });
        });
        brv::TestScenes::define(engine);
        engine.loadScene(scene);
        const int code = app.exec();
        // Comes after the event loop but before run() returns, while the engine and a temporary
        // data folder still exist.
        brv::SaveLeagueThread::finishAll();
        return code;
    }
    // Reached only by the game itself, as scene runs have returned above.
    brv::GameSetup::startOnlineServices(engine);
    engine.loadScene(brv::GameSetup::kFirstScene);
    return app.exec();
}

}  // namespace

// A fault nothing below caught ends the game with a logged reason and a failing exit code.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        brv::log::error("stopped by an uncaught error: {}", e.what());
    } catch (...) {
        brv::log::error("stopped by an uncaught error of unknown kind");
    }
    return 1;
}
