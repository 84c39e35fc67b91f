#include "monkey/MonkeyGame.hpp"

#include <QCoreApplication>
#include <QQuickWindow>

#include "app/GameSetup.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtAssets.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv {

MonkeyGame::MonkeyGame(std::filesystem::path dataDir, std::filesystem::path shotDir, uint64_t seed,
                       QSize window)
    : dataDir_(std::move(dataDir)), shotDir_(std::move(shotDir)), seed_(seed), window_(window) {}

MonkeyGame::~MonkeyGame() { stop(); }

void MonkeyGame::start() {
    ++starts_;
    engine_ = std::make_unique<Engine>();
    engine_->setSettings(std::make_unique<Settings>(dataDir_ / "settings.json"));
    // Fixed device facts: never a development run, and a web address is kept, not shown in a
    // browser the run would leave behind.
    engine_->setPlatform(std::make_unique<FixedPlatformServices>(dataDir_));
    host_ = std::make_unique<GameHost>(*engine_, QtAssets({QString::fromUtf8(BRV_ASSETS_DIR)}),
                                       window_);
    GameSetup::installBackends(*engine_, *host_, seed_ + uint64_t(starts_ - 1));
    engine_->setWeb(std::make_unique<OfflineWebClient>());
    GameSetup::defineScenes(*engine_);
    GameSetup::startOnlineServices(*engine_);
    host_->window().view().show();
    driver_ = std::make_unique<UiDriver>(*host_, shotDir_);
    engine_->loadScene(GameSetup::kFirstScene);
    driver_->frames(2);
}

void MonkeyGame::stop() {
    if (!engine_) return;
    driver_.reset();
    engine_->quit();
    // Drawing stops before the 3D nodes go, as in the window tests; the engine goes while its
    // window still stands.
    host_->window().view().hide();
    QCoreApplication::processEvents();
    engine_.reset();
    host_.reset();
    GlobalState::resetAll();  // a new process would start with nothing left over
}

void MonkeyGame::restart() {
    stop();
    start();
}

}  // namespace brv
