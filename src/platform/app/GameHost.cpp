/*
 * Builds the window first, then the UI backend, input feed, frame loop and focus relay that work
 * on it. The last three are taken down again before the window goes.
 */
#include "platform/app/GameHost.hpp"

#include "engine/core/Engine.hpp"
#include "platform/app/FocusRelay.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/input/QtInputFeed.hpp"
#include "platform/ui/QtUiBackend.hpp"

namespace brv {

GameHost::GameHost(Engine& engine, QtAssets assets, QSize windowSize)
    : engine_(engine), window_(std::make_unique<GameWindow>(std::move(assets), windowSize)) {
    auto ui = std::make_unique<QtUiBackend>(window_->qml(), window_->uiLayer(), window_->assets());
    // The plain pointer is taken before the move, because the engine owns the backend from the
    // next line on.
    ui_ = ui.get();
    engine.setUi(std::move(ui));
    input_ = std::make_unique<QtInputFeed>(*window_, engine.input());
    loop_ = std::make_unique<FrameLoop>(engine, window_->view());
    focus_ = std::make_unique<FocusRelay>(engine, window_->view());
}

GameHost::~GameHost() {
    focus_.reset();
    loop_.reset();
    input_.reset();
}

}  // namespace brv
