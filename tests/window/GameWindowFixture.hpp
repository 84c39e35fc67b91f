#pragma once
// The game's window as main() builds it, for tests that drive it as a player would: a fresh
// data folder, the real backends and scenes, and a UiDriver whose screenshots land in
// build/screenshots. Skips without an X display.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSetup.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"
#include "platform/app/QtPlatformServices.hpp"
#include "platform/driver/UiDriver.hpp"
#include "ui/ads/HouseAdView.hpp"
#include "window/WindowApp.hpp"

namespace brv::test {

class GameWindowFixture : public testing::Test {
protected:
    // Template folders searched after the game's assets.
    virtual std::vector<QString> extraAssetDirs() const { return {}; }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display: the game window's tests need one (run under xvfb-run)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a silent device: the machine may have none
        windowApp();
        dataDir = std::filesystem::temp_directory_path() /
                  ("brv-window-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine = std::make_unique<Engine>();
        engine->setSettings(std::make_unique<Settings>(dataDir / "settings.json"));
        engine->setPlatform(std::make_unique<QtPlatformServices>(dataDir));
        std::vector<QString> dirs{QString::fromUtf8(BRV_SOURCE_DIR "/assets")};
        for (const QString& dir : extraAssetDirs()) dirs.push_back(dir);
        host = std::make_unique<GameHost>(*engine, QtAssets(dirs), windowSize());
        GameSetup::installBackends(*engine, *host, 7);
        GameSetup::defineScenes(*engine);
        host->window().view().show();
        driver = makeDriver(*host);
    }

    // The phone's window, or the size BRV_ROAD_WINDOW gives ("600x800"), for a person to walk a
    // road on another shape.
    static QSize windowSize() {
        const QStringList wh = qEnvironmentVariable("BRV_ROAD_WINDOW").split('x');
        const QSize asked = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        return asked.isEmpty() ? QSize(540, 960) : asked;
    }

    // A driver that closes the game's own interstitial card as soon as it can be tapped, as a
    // player does who is on the way somewhere else; a rewarded card is the test's to handle.
    static std::unique_ptr<UiDriver> makeDriver(GameHost& host) {
        auto made = std::make_unique<UiDriver>(host, BRV_SCREENSHOT_DIR);
        made->setInterruptionHandler([](UiDriver& d) {
            static constexpr const char* kClose = "HouseAdView/Panel/top/closeBtn";
            HouseAdView* card = HouseAdView::instance();
            if (!card || card->kind() != HouseAdView::Kind::Interstitial) return false;
            return d.tapBlocker(kClose).empty() && d.tap(kClose, Pointer::Touch);
        });
        return made;
    }
    void TearDown() override {
        driver.reset();
        if (engine) engine->quit();
        // Drawing stops before the 3D nodes go, so the render thread never meets a half-deleted
        // scene; then the engine goes, as in main(), while its window still stands.
        if (host) host->window().view().hide();
        QCoreApplication::processEvents();
        engine.reset();
        host.reset();
        std::filesystem::remove_all(dataDir);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<UiDriver> driver;
};

// The window with no scene loaded and English texts, for tests that open their screens alone.
class ScreenFixture : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped()) return;
        driver->frames(2);
        LM::CURRENT_LANG(1);
    }
};

}  // namespace brv::test
