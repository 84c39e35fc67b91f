#pragma once
// A real window on the offscreen platform with the software renderer, built as the game builds
// it, with templates from the assets and from this folder's test templates.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "platform/ui/QtUiBackend.hpp"

namespace brv::test {

inline QtAssets testAssets() {
    return QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets"),
                     QString::fromUtf8(BRV_SOURCE_DIR "/tests/platform/templates")});
}

class QtWindowTest : public testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    QtWindowTest() {
        host = std::make_unique<GameHost>(engine, testAssets(), QSize(kWidth, kHeight));
        host->window().view().show();
        driver = std::make_unique<UiDriver>(*host, BRV_SCREENSHOT_DIR);
        driver->frames(1);
    }
    ~QtWindowTest() override {
        driver.reset();
        engine.quit();
        host.reset();
    }

    GameObject* open(std::string_view path) { return UiElement::instantiate(path); }

    Engine engine;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<UiDriver> driver;
};

}  // namespace brv::test
