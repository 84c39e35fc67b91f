// The kick scene set up for a level of each camera type, drawn in a real window, with one
// screenshot per camera: the pitch shows, and the goal, the ball and the figures are in the
// picture. The portrait screen is 9:16; the forward camera is also drawn at 3:4 and 9:21.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include "KickWindow.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"

namespace brv {
namespace {

bool greenish(QColor c) { return c.green() > c.red() + 30 && c.green() > c.blue() + 20; }

// A league level whose camera is the given one, with the chance kind that gives it.
const LevelData* levelFor(CamType cam) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 1;
    career->round = 5;
    career->myLeagueIndex = LeagueConfProxy::instance().getLeagueVOList().front().index;
    CookieForLeague::setCurrentLeagueData(career);
    GameSession::mode = GameMode::LEAGUE;
    const KickType kinds[] = {KickType::FREEKICK, KickType::NORMAL, KickType::CORNOR,
                              KickType::SLIDELINE};
    // A forward view is best judged with a wall in it.
    for (bool wall : {cam == CamType::FORWARD, false})
        for (uint64_t seed = 1; seed < 200; ++seed)
            for (KickType kind : kinds) {
                Random::seed(seed);
                LevelDataCondition c;
                c.kickType = kind;
                LeagueLevelManager::generate(c);
                const LevelData* l = LeagueLevelManager::current().get();
                if (l->camType == cam && (!wall || l->playerWallNum > 0)) return l;
            }
    return nullptr;
}

// Draws the scene of a level until the pitch shows; the share of green pixels.
float drawAndSave(CamType cam, QSize size, const std::string& file) {
    const LevelData* level = levelFor(cam);
    if (!level) ADD_FAILURE() << "no level for camera " << static_cast<int>(cam);
    if (!level) return 0.0f;
    KickWindow window(size);
    Engine& engine = window.engine;
    KickSceneBuilder::build(engine);
    QImage image;
    int green = 0, total = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 8000 && (total == 0 || green * 5 < total)) {
        engine.step();
        QCoreApplication::processEvents();
        image = window.host.window().view().grabWindow();
        green = total = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4, ++total)
                green += greenish(image.pixelColor(x, y));
        QThread::msleep(20);
    }
    EXPECT_EQ(InitScene::instance->enableCam(), InitScene::instance->camOf(cam));
    QDir().mkpath(BRV_SCREENSHOT_DIR);
    image.save(QString(BRV_SCREENSHOT_DIR) + "/" + QString::fromStdString(file));
    return total ? static_cast<float>(green) / static_cast<float>(total) : 0.0f;
}

struct Shot {
    CamType cam;
    const char* file;
};

TEST(KickCameras, EachCameraShowsItsSituationOnAPortraitScreen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    windowApp();
    const Shot shots[] = {{CamType::FORWARD, "kick_cam_forward.png"},
                          {CamType::LEFT_CORNOR, "kick_cam_left_corner.png"},
                          {CamType::RIGHT_CORNOR, "kick_cam_right_corner.png"},
                          {CamType::LEFT_SIDE, "kick_cam_left_side.png"},
                          {CamType::RIGHT_SIDE, "kick_cam_right_side.png"}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        EXPECT_GT(drawAndSave(shot.cam, QSize(360, 640), shot.file), 0.3f) << "the pitch shows";
    }
}

TEST(KickCameras, TheForwardViewHoldsFromThreeByFourToNineByTwentyOne) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    windowApp();
    EXPECT_GT(drawAndSave(CamType::FORWARD, QSize(480, 640), "kick_cam_forward_3x4.png"), 0.3f);
    EXPECT_GT(drawAndSave(CamType::FORWARD, QSize(300, 700), "kick_cam_forward_9x21.png"), 0.3f);
}

}  // namespace
}  // namespace brv
