// A received pass drawn in a real window: the first pass level played with the finger, a chip
// over the defender to the flagged teammate, and frames from his touch on, while the burst at
// the ball flashes, throws its sparks and widens its ring, and after it has gone. The frames
// are saved for a look; the burst is checked by its green around the ball.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <glm/geometric.hpp>

#include "KickWindow.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

constexpr int kPassLevel = 7;

struct PassWindow : KickWindow {
    PassWindow() : KickWindow(QSize(360, 640)) {}
    glm::vec2 onScreen(glm::vec3 world) const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        return glm::vec2(cam->worldToScreenPoint(world));
    }
    void press(glm::vec2 at, glm::vec2 to, int steps) {
        Input& in = engine.input();
        in.pointerDown(0, at);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            in.pointerMove(0, at + (to - at) * (float(i) / float(steps)));
            frames(1);
        }
        in.pointerUp(0, to);
        frames(1);
    }
    QImage grab() { return host.window().view().grabWindow(); }
    // Where a point of the world shows in a grabbed picture: the camera counts pixels of the
    // renderer from the bottom.
    QPoint inPicture(glm::vec3 world, const QImage& picture) const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        const glm::vec2 p{cam->worldToScreenPoint(world)};
        const glm::vec2 view = engine.render().viewSize();
        return {int(p.x / view.x * float(picture.width())),
                int((1.0f - p.y / view.y) * float(picture.height()))};
    }
};

// The burst's green (the ring) and gold (the sparks, the ring's rays) within a box of
// 2 half pixels round the point of the picture.
int burstPixels(const QImage& image, QPoint at, int half) {
    int n = 0;
    for (int y = at.y() - half; y < at.y() + half; ++y)
        for (int x = at.x() - half; x < at.x() + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const QColor c = image.pixelColor(x, y);
            const bool green = c.green() > 170 && c.red() < 120 && c.blue() < 150;
            const bool gold = c.red() > 220 && c.green() > 160 && c.blue() < 90;
            n += green || gold;
        }
    return n;
}

TEST(PassReceptionLook, TheTargetTakesAChippedPassAndTheBallBursts) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(kPassLevel);
    Random::seed(20261228);
    PassWindow w;
    KickSceneBuilder::build(w.engine);
    w.frames(60);
    GameObject* target = nullptr;
    for (const auto& m : GameSession::instance->teamMates)
        if (m && m->getComponent<TargetPlayerFlag>()) target = m.get();
    ASSERT_NE(target, nullptr);
    GameObject* ball = InitScene::instance->ball.get();

    // Pulled back from the ball away from him, then a tap below the middle: a chip.
    const glm::vec2 b = w.onScreen(ball->transform().position());
    const glm::vec2 away = glm::normalize(b - w.onScreen(target->transform().position()));
    w.press(b, b + away * 50.0f, 10);
    w.frames(30);
    auto* panel = w.engine.findObjectOfType<TouchBallPanel>();
    ASSERT_NE(panel, nullptr);
    const glm::vec2 centre{panel->ball()->transform().localPosition()};
    const glm::vec2 tap =
        panel->camera()->localToScreen(centre + glm::vec2(0.0f, -0.6f) * panel->ball()->ballRadius);
    w.press(tap, tap, 0);

    bool won = false;
    for (int i = 0; i < 600 && !won; ++i) {
        w.frames(1);
        won = GameSession::instance->isWin();
    }
    ASSERT_TRUE(won) << "the pass never reached him";
    const glm::vec3 at = ball->transform().position();
    // From the touch: the flash, the sparks flying, the ring at its widest, then gone.
    const int after[] = {4, 10, 20, 40, 75};
    int counts[5] = {};
    int done = 0;
    for (int k = 0; k < 5; ++k) {
        w.frames(after[k] - done);
        done = after[k];
        const QImage frame = w.grab();
        const QString name = QString(BRV_SCREENSHOT_DIR) + "/pass_receive_" + QString::number(k);
        frame.save(name + ".png");
        // The same, close up round the ball.
        const QPoint p = w.inPicture(at, frame);
        const int half = frame.width() / 9;
        frame.copy(QRect(p.x() - half, p.y() - half, 2 * half, 2 * half))
            .scaled(6 * half, 6 * half)
            .save(name + "_near.png");
        counts[k] = burstPixels(frame, p, half);
    }
    EXPECT_GT(counts[1], 20) << "the sparks and the ring show at the ball";
    EXPECT_GT(counts[2], 20);
    EXPECT_LT(counts[4], counts[2] / 3) << "and are gone after it";
    EXPECT_EQ(w.engine.find(GetBallEffect::kName), nullptr);
}

}  // namespace
}  // namespace brv
