/*
 * Fills an engine in separate steps that a caller combines as it needs. The backends come from the
 * host's window, the scenes are registered as builder functions, and the online services are
 * created last of all by a caller that wants them. The gallery step chooses one of two stores for
 * the same gallery client, depending on whether cloud settings load from the data folder.
 */
#include "app/GameSetup.hpp"

#include <chrono>

#include "app/RuleWiring.hpp"
#include "app/scenes/KickScene.hpp"
#include "app/scenes/LeagueScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "base/log/Log.hpp"
#include "data/config/GlobalSetting.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/events/EventLoader.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/AdNetwork.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Resources.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtAssets.hpp"
#include "platform/audio/SdlAudio.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/cloud/AwsCloudStore.hpp"
#include "replay/cloud/LocalFolderCloudStore.hpp"
#include "ui/ads/HouseAdNetwork.hpp"

namespace brv {

void GameSetup::installBackends(Engine& engine, GameHost& host, std::optional<uint64_t> seed) {
    // The seed in use is logged even when it came from the clock, so passing the logged number
    // back in starts the same random sequence.
    uint64_t used = seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::seed(used);
    log::info("random seed {}", used);
    Resources::install(std::make_unique<QtResources>(host.window().assets()));
    engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
    engine.setAudio(std::make_unique<SdlAudioBackend>());
    engine.setWeb(std::make_unique<CurlWebClient>(engine));
}

void GameSetup::startOnlineServices(Engine& engine) {
    GMTTimer::create();
    EventLoader::create();
    AdNetwork::install(std::make_unique<HouseAdNetwork>());  // no advert network on a desktop
    GameObject* tuning = engine.createObject("GlobalSetting");
    // The object has to outlast scene changes, since the tuning component on it serves the whole
    // run.
    tuning->dontDestroyOnLoad();
    tuning->addComponent<GlobalSetting>();
    GPlayService::create();  // signs the player in as its first frame starts
    installGallery(engine);
}

// Asks the engine's platform for the data folder, so a platform must be set before this call.
void GameSetup::installGallery(Engine& engine) {
    const std::filesystem::path dataDir = engine.platform().dataDir();
    if (std::optional<CloudSettings> cloud =
            CloudSettings::load(dataDir / CloudSettings::kFileName)) {
        // The names are logged before the move below, which may leave the settings emptied.
        log::info("gallery: bucket {}, table {}", cloud->S3BucketName, cloud->TableName);
        AWSManager::install(std::make_unique<AwsCloudStore>(std::move(*cloud)));
        return;
    }
    log::info("gallery: no usable cloud account; sharing stays on this machine");
    AWSManager::install(std::make_unique<LocalFolderCloudStore>(dataDir / "gallery"));
}

// Only hands over the build functions; a scene is loaded by a separate loadScene call, which has
// to come after this one.
void GameSetup::defineScenes(Engine& engine) {
    RuleWiring::connect();
    engine.defineScene(StartScene::kName, StartScene::build);
    engine.defineScene(LeagueScene::kName, LeagueScene::build);
    engine.defineScene(KickScene::kName, KickScene::build);
}

}  // namespace brv
