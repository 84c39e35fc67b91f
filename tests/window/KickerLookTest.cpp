// The user's kicker drawn in a real window: holding the ball at his feet, then half-way through
// his shot with the ball leaving the foot. Both pictures are saved for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <functional>

#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/services/Resources.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "window/KickWindow.hpp"

namespace brv {
namespace {

// All three channels must pass 215, so a pixel of (220, 220, 210) does not count as white.
bool whitish(QColor c) { return c.red() > 215 && c.green() > 215 && c.blue() > 215; }
// The upper bounds on green and blue keep white out: (220, 220, 220) has plenty of red but fails
// on green, so no pixel lands in both counts.
bool reddish(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

struct Counts {
    int white = 0, red = 0;
};

// Takes every second pixel of every second row, about a quarter of the picture, so 20 samples
// stand for roughly 80 pixels. A null image has no rows and gives zeros, which lets a waiting
// caller try again.
Counts count(const QImage& image) {
    Counts n;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            QColor c = image.pixelColor(x, y);
            n.white += whitish(c);
            n.red += reddish(c);
        }
    return n;
}

TEST(KickerLook, TheKickerHoldsTheBallThenStrikesIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickWindow window;
    Engine& engine = window.engine;
    GameHost& host = window.host;
    LeagueClothesSession::myKit = 1;  // plain red

    GameObject* scene = engine.createObject("kickScene");
    scene->addComponent<KickSceneObjects>();
    GameSession* session = engine.createObject("session")->addComponent<GameSession>();
    StadiumBuilder::build(1);
    PitchColliders::build();
    GameObject* ball = KickBall::build();
    // The ball lies 0.8 ahead of the kicker along z: 30.8 against his 30.
    ball->transform().setPosition({0, 0.22f, 30.8f});
    GameObject* kicker = KickFigure::player({"kicker", true, false, 5});
    kicker->transform().setPosition({0, 0, 30});
    kicker->transform().setRotation(Transform::lookRotation({0.3f, 0, 1}));
    kicker->addComponent<ShootAI>();
    GameObject* cam = GameObject::create("camera");
    cam->addComponent<Camera>()->setFieldOfView(30);
    // The camera stands off to the side at x = -5.5 and aims at z = 30.4, half-way between kicker
    // and ball, so neither hides the other.
    cam->transform().setPosition({-5.5f, 1.3f, 29.2f});
    cam->transform().lookAt({0, 0.8f, 30.4f});
    GameObject* sun = GameObject::create("sun");
    sun->transform().setEulerAngles({50, 20, 0});
    sun->addComponent<Light>();

    // Steps and grabs until ready accepts the counts of the latest picture, at least once and for
    // about 8 seconds at most. On a timeout it still returns the last picture, so a missing colour
    // fails in the expectations below instead of hanging the test.
    auto show = [&](const std::function<bool(const Counts&)>& ready) {
        QImage image;
        QElapsedTimer timer;
        timer.start();
        do {
            // The window's loop is manual, so the engine moves on only through this call.
            engine.step();
            QCoreApplication::processEvents();
            image = host.window().view().grabWindow();
            QThread::msleep(20);
        } while (timer.elapsed() < 8000 && !ready(count(image)));
        return image;
    };
    QImage holding = show([](const Counts& n) { return n.white > 20 && n.red > 20; });
    holding.save(QString(BRV_SCREENSHOT_DIR) + "/kick_kicker_hold.png");
    // Counted again because show also returns when its time runs out, with a picture that did not
    // satisfy ready.
    const Counts held = count(holding);
    EXPECT_GT(held.red, 20) << "his shirt";
    EXPECT_GT(held.white, 20) << "the ball at his feet";
    // While he holds the ball it is kinematic, so forces and gravity do not move it.
    EXPECT_TRUE(ball->getComponent<Rigidbody>()->isKinematic());

    // The drag's shot: the frame the ball leaves the foot, drawn as it stands.
    bool left = false;
    // Connected before the shot is asked for, so the launch cannot be missed however early it
    // comes.
    ball->getComponent<Shoot>()->launched.connect([&] { left = true; });
    // The session carries the same direction, power and touch point that shoot is given below;
    // keep the two in step when changing the shot.
    session->shootDir = glm::normalize(glm::vec3(0.1f, 0, 1));
    session->powerPercent = 0.8f;
    session->touchPoint = {0.1f, -0.4f};
    ball->getComponent<Shoot>()->shoot(session->shootDir, 0.8f, session->touchPoint);
    // Stops on the very step that reports the launch, so no further step carries the ball away
    // before the picture. Sixty steps bound the wait.
    for (int i = 0; i < 60 && !left; ++i) {
        engine.step();
        QCoreApplication::processEvents();
    }
    // Without a launch the picture would show some other moment, so the test ends here.
    ASSERT_TRUE(left);
    QImage striking = host.window().view().grabWindow();
    striking.save(QString(BRV_SCREENSHOT_DIR) + "/kick_kicker_shot.png");
    EXPECT_GT(count(striking).red, 20);
    // The renderer must keep a view: destroy only after the picture.
}

}  // namespace
}  // namespace brv
