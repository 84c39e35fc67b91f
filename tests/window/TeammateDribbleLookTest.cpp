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

#include "KickScreenPoints.hpp"
#include "KickWindow.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/DragPointer.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/BuiltKickScene.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"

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

// A seeded league chance in the game's own camera, played by touch: the pass to a teammate whose
// shot is blocked, his dribble, and his wait for the user's shot.
TEST(TeammateDribbleLook, InTheGamesCameraAPassedTeammateDribblesOn) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    KickWindow w(QSize(540, 960));
    test::leagueCareer();
    GameSession::mode = GameMode::LEAGUE;
    Random::seed(7);
    LevelDataCondition c;
    c.kickType = KickType::NORMAL;
    LeagueLevelManager::generate(c);
    KickSceneBuilder::build(w.engine);
    UiDriver driver(w.host, BRV_SCREENSHOT_DIR);
    auto* drag = w.engine.findObjectOfType<DragBallDirtection>();
    ASSERT_TRUE(drag);
    driver.frames(30);  // the set-up, and the user's player running onto the ball
    for (int i = 0;
         i < 240 && !(GameSession::instance->isFirstBallReady && drag->isActiveAndEnabled()); ++i)
        driver.frames(1);
    driver.frames(20);
    GameSession& session = *GameSession::instance;
    ASSERT_GE(session.teamMates.size(), 2u);
    GameObject* mate = session.teamMates[1].get();
    if (!DribbleAI::blockShoot(*mate) || DribbleAI::mustShot(*mate))
        GTEST_SKIP() << "the seed gave no teammate to dribble";

    // The pass: a drag back from the ball, away from him, then a tap above the ball's middle.
    GameObject* ball = InitScene::instance->ball.get();
    glm::vec3 dir = mate->transform().position() - ball->transform().position();
    dir = glm::normalize(glm::vec3(dir.x, 0, dir.z));
    const glm::vec2 from = test::ballOnKickScreen(w.engine);
    const glm::vec3 down = drag->groundPoint(from);
    const glm::vec2 to =
        test::pointerOnGround(*drag, down - dir * (0.4f * drag->maxDragDis), from, 40.0f, 5);
    driver.hold(from, to, 12, Pointer::Touch);
    driver.letGo(to, Pointer::Touch);
    ASSERT_TRUE(driver.waitFor("KickUI/TouchBallPanel/ball/sprite", 2.0f));
    driver.frames(10);  // the overlay settles
    auto* panel = w.engine.findObjectOfType<TouchBallPanel>();
    BigBall* big = panel->ball();
    const glm::vec2 centre{big->transform().localPosition()};
    // Ahead of the rolling enlarged ball by the frame it moves on before the tap lands.
    driver.tapAt(panel->camera()->localToScreen(centre + glm::vec2(0.0f, 0.3f) * big->ballRadius +
                                                glm::vec2(big->spd) / 60.0f),
                 Pointer::Touch);
    EXPECT_TRUE(panel->clickedBall) << "the tap on the enlarged ball was taken";

    const auto live = [&]() -> DribbleAI* {
        for (auto* d : mate->getComponents<DribbleAI>())
            if (!d->replaced() && !d->destroying()) return d;
        return nullptr;
    };
    for (int i = 0; i < 300 && !live(); ++i) driver.frames(1);
    ASSERT_TRUE(live()) << "he never dribbled";
    driver.screenshot("teammate_dribble_game_took");
    for (int i = 0; i < 120 && live() && live()->dribbleProgress < 0.5f; ++i) driver.frames(1);
    driver.screenshot("teammate_dribble_game_run");
    for (int i = 0; i < 300 && session.isDribble; ++i) driver.frames(1);
    EXPECT_FALSE(session.isDribble);
    driver.frames(20);
    driver.screenshot("teammate_dribble_game_hold");
    EXPECT_TRUE(mate->getComponent<ShootAI>());
    EXPECT_FALSE(session.isLose());
}

}  // namespace
}  // namespace brv
