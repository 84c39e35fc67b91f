#pragma once
// A real window for drawing the kick scene: the toolkit on the X display, the game's files from
// BRV_ASSETS, an engine that draws into the window's 3D layer, and a loop that the test steps
// itself, frame by frame.

#include <QSize>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/services/Resources.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "window/WindowApp.hpp"

namespace brv {

struct KickWindowHost {
    Engine engine;
    std::unique_ptr<GameHost> host;

    explicit KickWindowHost(QSize size) {
        windowApp();
        const std::string assets = std::getenv("BRV_ASSETS");
        Resources::install(std::make_unique<FolderResources>(assets));
        host = std::make_unique<GameHost>(engine, QtAssets({QString::fromStdString(assets)}), size);
        engine.setRender(std::make_unique<QtRenderBackend>(host->window().layer3d()));
        host->loop().setManual(true);
        host->window().view().show();
    }
};

}  // namespace brv
