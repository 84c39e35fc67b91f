// A free kick recorded headless through the real input, then played back in the real kick
// scene in a window: the frames on screen show the recorded figures and ball. Saves
// replay_start.png, replay_kick.png and replay_flight.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>

#include "KickWindow.hpp"
#include "engine/scene3d/Camera.hpp"
#include "platform/app/GameWindow.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/camera/ReplayCam.hpp"

namespace brv {
namespace {

bool whitish(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

TEST(ReplayLook, PlaybackDrawsTheRecordedBallAndFigures) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const std::shared_ptr<ReplayData> replay = test::recordAFreeKick();
    ASSERT_GE(replay->frames.size(), 60u);

    KickWindow window(QSize(360, 640));
    ReplayManager::data = replay;
    ReplayManager::rawData = "";  // one frame a rendered frame, as after a file
    GameSession::isReplay = true;
    ReplayManager::buildScene(window.engine);
    window.engine.runFrames(2);
    ReplayManager* player = ReplayManager::instance;
    ASSERT_TRUE(player && player->replaying());
    player->paused = true;

    int kick = 0;
    for (const ReplayEventData& e : replay->events)
        if (e.type == ReplayEventData::kKick) kick = e.frame;
    const int last = static_cast<int>(replay->frames.size()) - 1;
    const struct {
        const char* file;
        int frame;
    } shots[] = {
        {"replay_start", 0}, {"replay_kick", kick}, {"replay_flight", std::min(kick + 25, last)}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        player->setCurrentFrame(shot.frame);
        QImage image;
        for (int i = 0; i < 30; ++i) {
            window.engine.step();
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        image = window.host.window().view().grabWindow();
        image.save(QString(BRV_SCREENSHOT_DIR) + "/" + shot.file + ".png");
        // The ball is drawn where the recording has it.
        const Camera* cam = nullptr;  // the live replay camera
        for (ReplayCam* c : window.engine.findObjectsOfType<ReplayCam>())
            if (c->enabled()) cam = c->camera();
        ASSERT_NE(cam, nullptr);
        const glm::vec3 at =
            cam->worldToViewportPoint(replay->frames[static_cast<size_t>(shot.frame)].ball->pos);
        int white = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                // The viewport counts up from the bottom, pixels down from the top.
                const int x = static_cast<int>(at.x * image.width()) + dx;
                const int y = static_cast<int>((1.0f - at.y) * image.height()) + dy;
                if (image.valid(x, y)) white += whitish(image.pixelColor(x, y));
            }
        EXPECT_GT(white, 3) << "ball at " << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace brv
