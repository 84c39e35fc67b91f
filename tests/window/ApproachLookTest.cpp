// The user's kicker running in to meet a ball crossed to him, drawn in a real window as a
// sequence of frames for the eye: the run, the ball dropping in, and the ball held at his feet.
// He stays on his feet and the ball shows in every frame once it is near.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <cmath>
#include <string>

#include "KickWindow.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/ComingBallLevel.hpp"
#include "kick/ai/kicker/DirectShootAI.hpp"
#include "kick/ai/kicker/RunToShootAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

bool whitish(QColor c) { return c.red() > 215 && c.green() > 215 && c.blue() > 215; }
bool reddish(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

int countPixels(const QImage& image, bool (*kind)(QColor)) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += kind(image.pixelColor(x, y));
    return n;
}

class Still : public BaseAI {};

struct ApproachWindow {
    test::ComingBallLevel level{0.4f, 1.0f};
    KickWindow window;
    GameObject* kicker = nullptr;
    GameObject* ball = nullptr;

    explicit ApproachWindow(glm::vec3 spot) {
        LeagueClothesSession::myKit = 1;  // plain red
        window.engine.createObject("kickScene")->addComponent<KickSceneObjects>();
        window.engine.createObject("session")->addComponent<GameSession>();
        StadiumBuilder::build(1);
        PitchColliders::build();
        ball = KickBall::build();
        ball->transform().setPosition(spot);
        kicker = KickFigure::player({"kicker", true, false, 5});
        kicker->transform().setPosition({spot.x, 0, spot.z - 1});
        kicker->transform().setRotation(Transform::lookRotation({0, 0, 1}));
        kicker->addComponent<Still>();
        // A teammate further up: the runner takes the ball into his shot instead of carrying it.
        GameObject* mate = KickFigure::player({"mate", true, false, 6});
        mate->transform().setPosition({spot.x - 8, 0, spot.z + 8});
        mate->addComponent<Still>();
        GameSession::instance->teamMates = {kicker, mate};
    }
    QImage grab() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        return window.host.window().view().grabWindow();
    }
    // Steps until the scene shows in the window (the first 3D frame takes a while).
    void waitForPicture() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 8000 && countPixels(grab(), reddish) < 20) window.engine.step();
    }
    // Plays `seconds`, keeping the kicker on his feet, then saves the window as <name><n>.png.
    QImage frame(const std::string& name, int n, float seconds) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            window.engine.step();
            QCoreApplication::processEvents();
            const glm::vec3 p = kicker->transform().position();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            EXPECT_GT(p.y, -0.1f) << name << " sank";
        }
        QImage image = grab();
        EXPECT_FALSE(image.isNull());
        image.save(QString(BRV_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) +
                   QString::number(n) + ".png");
        return image;
    }
    template <class State>
    void play(const std::string& name) {
        waitForPicture();
        kicker->getComponent<BaseAI>()->setAI<State>();
        const float waits[] = {0.1f, 0.3f, 0.3f, 0.25f, 0.15f, 0.4f};
        QImage last;
        for (int i = 0; i < 6; ++i) last = frame(name, i + 1, waits[i]);
        ASSERT_NE(kicker->getComponent<ShootAI>(), nullptr) << "he has the ball";
        EXPECT_GT(countPixels(last, reddish), 20) << "his shirt";
        EXPECT_GT(countPixels(last, whitish), 10) << "the ball at his feet";
    }
};

TEST(ApproachLook, TheKickerRunsInToMeetACross) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(3);
    ApproachWindow w({2, 0.22f, 32});
    w.window.look({-9, 3.0f, 27}, {1, 0.8f, 30.5f});
    w.play<RunToShootAI>("approach_run");
}

TEST(ApproachLook, TheKickerWaitsBehindTheBallAndTurnsToIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Random::seed(3);
    ApproachWindow w({2, 0.22f, 32});
    w.window.look({-9, 3.0f, 27}, {1, 0.8f, 30.5f});
    w.play<DirectShootAI>("approach_stand");
}

}  // namespace
}  // namespace brv
