// A teammate's dribble drawn in a real window from the side: the look-alike ball rolling ahead
// of him through one run, and the hold for the user's shot once the run ends. The pictures are
// saved for the eye.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <cmath>
#include <functional>
#include <string>

#include "KickWindow.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {

// The pitch and the shadows on it are green; the ball's white and dark panels are not.
bool grassy(QColor c) { return c.green() > c.red() + 15 && c.green() > c.blue() + 15; }
bool reddish(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

// The middle of the red pixels (his shirt and socks) and how many there are, and the pixels
// other than grass within a box around the point where the ball should show.
struct Seen {
    int red = 0;
    QPointF redAt;
    int ballPanels = 0;
    QPointF ballAt;
};

Seen seenIn(const QImage& image, QPointF ball, int half) {
    Seen s;
    s.ballAt = ball;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (reddish(c)) {
                ++s.red;
                s.redAt += QPointF(x, y);
            }
            const bool nearBall = std::abs(x - ball.x()) < half && std::abs(y - ball.y()) < half;
            s.ballPanels += nearBall && !grassy(c);
        }
    if (s.red) s.redAt /= s.red;
    return s;
}

struct TeammateDribbleWindow : KickWindow {
    GameSession* session = nullptr;
    GameObject* ball = nullptr;
    GameObject* mate = nullptr;

    // He stands at the spot facing up the pitch, the ball at his feet; seen from his left.
    TeammateDribbleWindow() {
        LeagueClothesSession::myKit = 1;  // plain red
        ball = pitchWithBall({0, 0.22f, 30.6f});
        session = GameSession::instance;
        session->shooted = true;
        mate = KickFigure::player({"mate", true, false, 7});
        mate->transform().setPosition({0, 0, 30});
        session->teamMates.emplace_back(mate);
        session->setHoldingBallTeamMate(mate);
        KickWindow::look({12.0f, 2.0f, 31.7f}, {0.0f, 0.7f, 31.7f});
        engine.runFrames(3);
    }

    static constexpr int kBallBox = 16;  // pixels either way of the ball's middle

    // Where the ball in sight (the look-alike while it rolls) shows in the picture; the
    // camera's screen counts from the bottom.
    QPointF ballOnImage(const QImage& image) {
        GameObject* shown = ball;
        if (auto* fake = engine.findObjectOfType<FakeDribblingBall>()) shown = &fake->gameObject();
        const glm::vec3 p =
            engine.findObjectOfType<Camera>()->worldToScreenPoint(shown->transform().position());
        const float scale = float(image.width()) / engine.render().viewSize().x;
        return {p.x * scale, image.height() - p.y * scale};
    }

    // Steps until the condition holds (at most 3 s of play), then saves the picture.
    Seen shoot(const std::string& name, const std::function<bool()>& until) {
        const QImage image = stepAndSave(name, until, 180);
        return seenIn(image, ballOnImage(image), kBallBox);
    }
};

TEST(TeammateDribbleLook, TheBallRollsAheadOfHimThroughTheRunAndWaitsAtHisFeet) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    TeammateDribbleWindow w;
    auto* dribble = w.mate->addComponent<DribbleAI>();
    const auto at = [&](float p) {
        return [&, p] { return dribble->replaced() || dribble->dribbleProgress >= p; };
    };
    // Facing up the pitch, seen from his left: up the pitch is screen right.
    double lastBallX = -1e9;
    for (float p : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(p);
        const Seen s = w.shoot("teammate_dribble_run_" + std::to_string(int(p * 10)), at(p));
        ASSERT_GT(s.red, 20) << "his shirt";
        EXPECT_GT(s.ballPanels, 150) << "the ball shows where it rolls";
        EXPECT_GT(s.ballAt.x(), s.redAt.x()) << "ahead of him";
        EXPECT_GT(s.ballAt.x(), lastBallX) << "and on up the pitch";
        lastBallX = s.ballAt.x();
    }
    const Seen held = w.shoot("teammate_dribble_hold", [&] {
        for (auto* s : w.mate->getComponents<ShootAI>())
            if (!s->replaced() && s->started()) return true;
        return false;
    });
    EXPECT_GT(held.red, 20);
    EXPECT_GT(held.ballPanels, 150) << "the real ball shows again";
    EXPECT_GT(held.ballAt.x(), held.redAt.x());
    const std::string pose = w.mate->find("body")->getComponent<SimpleAni>()->currentAniName();
    EXPECT_EQ(pose.rfind("stand", 0), 0u) << "he waits for the shot on both feet, not " << pose;

    // The user's shot from there: the picture of the frame the ball leaves his foot.
    bool left = false;
    Shoot* shot = w.ball->getComponent<Shoot>();
    shot->launched.connect([&] { left = true; });
    w.session->shootDir = glm::vec3(0, 0, 1);
    w.session->powerPercent = 0.8f;
    w.session->touchPoint = {0.0f, -0.3f};
    shot->shoot(w.session->shootDir, 0.8f, w.session->touchPoint);
    w.stepAndSave(
        "teammate_dribble_shot", [&] { return left; }, 60);
    EXPECT_TRUE(left);
}

}  // namespace
}  // namespace brv
