// The kick scene's stadium and a figure, drawn in a real window: the pitch shows green and the
// figure's shirt shows in front of it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>
#include <QThread>

#include "KickWindow.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

bool greenish(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }
bool reddish(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

TEST(KickSceneLook, PitchIsGreenAndAFigureStandsOnIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickWindow window;
    Engine& engine = window.engine;
    GameHost& host = window.host;
    LeagueClothesSession::myKit = 1;  // plain red
    StadiumBuilder::build(1);
    GameObject* f = FigureBuilder::build({"kicker", true, false, 5});
    f->transform().setPosition({0, 0, 30});
    f->find("body")->getComponent<SimpleAni>()->playAni("stand");
    window.look({0, 1.6f, 25}, {0, 1.0f, 30});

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
