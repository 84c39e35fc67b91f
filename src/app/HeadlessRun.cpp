/*
 * Checks the scene name, settles the data folder, then takes one of two paths. Automatic play sets
 * up a bare engine itself and steps it directly, while a test scene goes through the toolkit
 * application and GameSetup and is stepped by a frame loop under manual control. Both paths end
 * alike: pending saves are finished, the engine quits, and the exit code is worked out from the
 * finished flag and the log's error count.
 */
#include "app/HeadlessRun.hpp"

#include <chrono>

#include "app/GameSetup.hpp"
#include "app/ScratchFolder.hpp"
#include "app/scenes/AutoPlayScene.hpp"
#include "app/scenes/TestScenes.hpp"
#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtAssets.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

namespace {

constexpr const char* kSettingsFile = "settings.json";
// Frames a season may take before a run of a fixed number of seasons counts as stuck. A season
// takes a few thousand; the margin covers frames spent waiting for the round-end thread.
constexpr long long kStuckFrames = 20'000'000;

}  // namespace

std::vector<std::string> HeadlessRun::sceneNames() {
    std::vector<std::string> names{AutoPlayScene::kName};
    const auto& tests = TestScenes::names();
    names.insert(names.end(), tests.begin(), tests.end());
    return names;
}

int HeadlessRun::run(int& argc, char** argv, const HeadlessOptions& options) {
    const bool autoPlay = options.scene == AutoPlayScene::kName;
    if (!autoPlay && !TestScenes::has(options.scene)) {
        log::error("no scene named {}", options.scene);
        return 1;
    }
    // Declared at this level so that the folder lasts until the run below has returned; it stays
    // empty when the caller names a folder.
    std::optional<ScratchFolder> temporary;
    std::filesystem::path dir = options.dataDir;
    if (dir.empty()) dir = temporary.emplace().path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that already exists sets no error here, so a run can reuse an earlier one.
    if (ec) {
        log::error("cannot use {} as the data folder: {}", dir.string(), ec.message());
        return 1;
    }
    log::info("data folder {}", dir.string());
    return autoPlay ? runAutoPlay(dir, options) : runTestScene(argc, argv, dir, options);
}

int HeadlessRun::runAutoPlay(const std::filesystem::path& dir, const HeadlessOptions& options) {
    Engine engine;
    engine.setSettings(std::make_unique<Settings>(dir / kSettingsFile));
    engine.setPlatform(std::make_unique<FixedPlatformServices>(dir));
    Resources::install(std::make_unique<QtResources>(QtAssets::fromEnvironment()));
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::seed(seed);
    log::info("random seed {}", seed);
    // Ties replays to their career: deleting a slot deletes the replays kept for that slot too.
    CookieForLeague::onSlotDeleted = [](int slot) { CookieForReplay::deleteSlot(slot); };

    bool finished = false;
    engine.defineScene(AutoPlayScene::kName, [&](Engine& e) {
        // The scene reports its end by setting the local flag, which the loop below tests before
        // each step.
        AutoPlayScene::build(e, options.seasons, [&finished] { finished = true; });
    });
    engine.loadScene(options.scene);
    for (long long frames = 0; !finished && !engine.quitting(); ++frames) {
        // The limit grows with the seasons asked for: 2 seasons allow 40,000,000 frames. With 0
        // seasons there is no limit, and the loop ends only when the engine quits.
        if (options.seasons > 0 && frames > kStuckFrames * options.seasons) {
            log::error("automatic play stopped making progress");
            break;
        }
        engine.step();
    }
    // Comes before the exit code is worked out, so an error logged while saves finish still fails
    // the run.
    SaveLeagueThread::finishAll();
    engine.quit();
    return exitCode(options.scene, finished);
}

int HeadlessRun::runTestScene(int& argc, char** argv, const std::filesystem::path& dir,
                              const HeadlessOptions& options) {
    QtApp::preparePlatform(true);
    // Set before installBackends creates the audio backend, so that SDL finds the silent driver
    // when it starts.
    qputenv("SDL_AUDIODRIVER", "dummy");  // sound is played into nothing, with no device asked
    AppOptions appOptions;
    appOptions.dataDir = dir;
    appOptions.headless = true;
    appOptions.showWindow = false;
    QtApp app(argc, argv, appOptions);
    Engine engine;
    app.install(engine);
    FrameLoop& loop = app.host().loop();
    // Frames then advance through the stepOnce calls below, which lets the loop check for the end
    // after each one.
    loop.setManual(true);
    GameSetup::installBackends(engine, app.host(), options.seed);
    GameSetup::defineScenes(engine);
    TestScenes::define(engine);
    engine.loadScene(options.scene);

    // Counted from here, so the time spent on setup and loadScene is not part of the limit.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kTestSceneSeconds);
    bool finished = false;
    // The clock is read between frames only, so one long frame can overrun the deadline.
    while (!finished && !engine.quitting() && std::chrono::steady_clock::now() < deadline) {
        loop.stepOnce();
        finished = TestScenes::finished(engine);
    }
    // A quit before the end logs no error here, yet the run still returns 1 because finished stays
    // false.
    if (!finished && !engine.quitting())
        log::error("{} did not finish its work in {} s", options.scene, kTestSceneSeconds);
    SaveLeagueThread::finishAll();
    engine.quit();
    return exitCode(options.scene, finished);
}

int HeadlessRun::exitCode(const std::string& scene, bool finished) {
    const int errors = log::errorCount();
    log::info("{} finished with {} logged errors", scene, errors);
    return finished && errors == 0 ? 0 : 1;
}

}  // namespace brv
