// The kick scene's stadium and a figure, drawn in a real window: the pitch shows green and the
// figure's shirt shows in front of it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>

#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/services/Resources.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"

namespace brv {
namespace {

QGuiApplication& lookApp() {
    static int argc = 1;
    static char name[] = "test_window";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return QGuiApplication::instance()
                   ? static_cast<QGuiApplication*>(QGuiApplication::instance())
                   : new QGuiApplication(argc, argv);
    }();
    return *instance;
}

bool greenish(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }
bool reddish(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

TEST(KickSceneLook, PitchIsGreenAndAFigureStandsOnIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    lookApp();
    std::string assets = std::getenv("BRV_ASSETS");
    Resources::install(std::make_unique<FolderResources>(assets));
    Engine engine;
    GameHost host(engine, QtAssets({QString::fromStdString(assets)}), QSize(360, 640));
    engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
    host.loop().setManual(true);
    host.window().view().show();
    LeagueClothesSession::myKit = 1;  // plain red
    StadiumBuilder::build(1);
    GameObject* f = FigureBuilder::build({"kicker", true, false, 5});
    f->transform().setPosition({0, 0, 30});
    f->find("body")->getComponent<SimpleAni>()->playAni("stand");
    GameObject* cam = GameObject::create("camera");
    cam->addComponent<Camera>()->setFieldOfView(30);
    cam->transform().setPosition({0, 1.6f, 25});
    cam->transform().lookAt({0, 1.0f, 30});
    GameObject* sun = GameObject::create("sun");
    sun->transform().setEulerAngles({50, 20, 0});
    sun->addComponent<Light>();

    QImage image;
    int green = 0, red = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 8000 && (green == 0 || red == 0)) {
        engine.step();
        QCoreApplication::processEvents();
        image = host.window().view().grabWindow();
        green = red = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) {
                QColor c = image.pixelColor(x, y);
                green += greenish(c);
                red += reddish(c);
            }
        QThread::msleep(20);
    }
    image.save(QString(BRV_SCREENSHOT_DIR) + "/kick_look.png");
    EXPECT_GT(green, 500) << "pitch";
    EXPECT_GT(red, 20) << "the red shirt";
    // The renderer must keep a view: destroy only after the picture.
}

}  // namespace
}  // namespace brv
