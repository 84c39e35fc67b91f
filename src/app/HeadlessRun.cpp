#include "app/HeadlessRun.hpp"

#include <algorithm>
#include <chrono>

#include "app/ScratchFolder.hpp"
#include "app/scenes/AutoPlayScene.hpp"
#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "platform/app/QtAssets.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* const kScenes[] = {AutoPlayScene::kName, nullptr};
// Frames a season may take before a run of a fixed number of seasons counts as stuck. A season
// takes a few thousand; the margin covers frames spent waiting for the round-end thread.
constexpr long long kStuckFrames = 20'000'000;

bool known(const std::string& scene) {
    for (const char* const* s = kScenes; *s; ++s)
        if (scene == *s) return true;
    return false;
}

}  // namespace

const char* const* HeadlessRun::sceneNames() { return kScenes; }

int HeadlessRun::run(const HeadlessOptions& options) {
    if (!known(options.scene)) {
        log::error("no scene named {}", options.scene);
        return 1;
    }
    std::optional<ScratchFolder> temporary;
    std::filesystem::path dir = options.dataDir;
    if (dir.empty()) dir = temporary.emplace().path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        log::error("cannot use {} as the data folder: {}", dir.string(), ec.message());
        return 1;
    }
    log::info("data folder {}", dir.string());

    Engine engine;
    engine.setSettings(std::make_unique<Settings>(dir / kSettingsFile));
    engine.setPlatform(std::make_unique<FixedPlatformServices>(dir));
    Resources::install(std::make_unique<QtResources>(QtAssets::fromEnvironment()));
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::seed(seed);
    log::info("random seed {}", seed);
    CookieForLeague::onSlotDeleted = [](int slot) { CookieForReplay::deleteSlot(slot); };

    bool finished = false;
    engine.defineScene(AutoPlayScene::kName, [&](Engine& e) {
        AutoPlayScene::build(e, options.seasons, [&finished] { finished = true; });
    });
    engine.loadScene(options.scene);
    for (long long frames = 0; !finished && !engine.quitting(); ++frames) {
        if (options.seasons > 0 && frames > kStuckFrames * options.seasons) {
            log::error("automatic play stopped making progress");
            break;
        }
        engine.step();
    }
    SaveLeagueThread::finishAll();
    engine.quit();
    const int errors = log::errorCount();
    log::info("{} finished with {} logged errors", options.scene, errors);
    return finished && errors == 0 ? 0 : 1;
}

}  // namespace brv
