// The kick scene's end panel and offside notice drawn over the scene in a real window: the
// replay offer's ring and button near the bottom, the red-edged banner in the upper half.
// The scene is not left, only shown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>
#include <QThread>

#include "engine/core/Engine.hpp"
#include "engine/services/Resources.hpp"
#include "engine/ui/UiImage.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/referee/OffsideHint.hpp"
#include "kick/referee/TouchToContinue.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/BuiltKickScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "support/AssetsDir.hpp"
#include "window/WindowApp.hpp"

namespace brv {
namespace {

// The theme's colours of the won action and of a loss.
bool actionGreen(QColor c) {
    // Each channel may be off by at most 29, so a ring pixel blended a little with the scene still
    // counts. For the green channel, 0xD5 is 213 and values from 184 to 242 pass.
    return std::abs(c.red() - 0x2E) < 30 && std::abs(c.green() - 0xD5) < 30 &&
           std::abs(c.blue() - 0x73) < 30;
}
// Red can only fall short here, since 0xFF is already the top: 226 to 255 pass. Pure red (255, 0,
// 0) does not count, because its green is 90 away from 0x5A.
bool lostRed(QColor c) {
    return std::abs(c.red() - 0xFF) < 30 && std::abs(c.green() - 0x5A) < 30 &&
           std::abs(c.blue() - 0x5F) < 30;
}

TEST(KickEndPanel, TheReplayOfferAndTheOffsideNoticeShowOverTheScene) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    windowApp();
    std::string assets = test::assetsDir();
    Resources::install(std::make_unique<FolderResources>(assets));
    test::leagueCareer();
    GameSession::mode = GameMode::LEAGUE;
    LevelDataCondition penalty;
    penalty.kickType = KickType::PENALTY;
    LeagueLevelManager::generate(penalty);

    Engine engine;
    GameHost host(engine, QtAssets({QString::fromStdString(assets)}), QSize(360, 640));
    engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
    // With the host's loop on manual, frames come from the calls in this test.
    host.loop().setManual(true);
    host.window().view().show();
    KickSceneBuilder::build(engine);
    engine.runFrames(2);
    auto* panel = engine.findObjectOfType<TouchToContinue>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ui.get(), nullptr) << "the window builds the offer";
    panel->ui->setActive(true);
    // The ring is set to three fifths full, so there is an arc of the action green to count
    // without waiting for the offer to run.
    panel->ui->find("Panel/loading")->getComponent<UiImage>()->setFillAmount(0.6f);
    ASSERT_NE(OffsideHint::create(), nullptr);

    QImage image;
    int green = 0, red = 0;
    QElapsedTimer timer;
    timer.start();
    // Both colours must reach 40 in the same picture, as the counts start again with each grab.
    // After six seconds the loop gives up and the checks at the end report which colour was
    // missing.
    while (timer.elapsed() < 6000 && (green < 40 || red < 40)) {
        engine.step();
        QCoreApplication::processEvents();
        image = host.window().view().grabWindow();
        green = red = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                // Each colour is counted only in its own half, so the same colour elsewhere cannot
                // stand in for it. The exact middle row belongs to neither half.
                if (y > image.height() / 2) green += actionGreen(c);
                if (y < image.height() / 2) red += lostRed(c);
            }
        QThread::msleep(20);
    }
    QDir().mkpath(BRV_SCREENSHOT_DIR);
    image.save(QString(BRV_SCREENSHOT_DIR) + "/kick_end_panel.png");
    EXPECT_GE(green, 40) << "the offer's ring in the lower half";
    EXPECT_GE(red, 40) << "the notice's edges in the upper half";
}

}  // namespace
}  // namespace brv
