// The game's host going away while its window is busy drawing a lit 3D scene, as when a test
// ends or the player quits in the middle of a match. The toolkit draws on a thread of its own,
// so the host is destroyed right while that thread is inside a frame; nothing it still reads may
// be freed under it. Run under the address checker, a use of freed memory shows at once. And the
// game asking to quit while the event loop runs, as its quit button does: the loop ends and the
// host goes without the toolkit finding its window's surface gone first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "WindowApp.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

constexpr int kRounds = 6;
constexpr int kWaitMs = 5000;  // real time for the window to show and draw

// A flat square of n by n cells, one metre wide, as a mesh of the game's own.
MeshData grid(int n) {
    MeshData mesh;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            mesh.positions.emplace_back(float(x) / float(n) - 0.5f, float(y) / float(n) - 0.5f,
                                        0.0f);
            mesh.normals.emplace_back(0.0f, 0.0f, -1.0f);
            mesh.uvs.emplace_back(float(x) / float(n), float(y) / float(n));
        }
    const auto at = [n](int x, int y) { return uint32_t(y * (n + 1) + x); };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x, y + 1), at(x + 1, y),
                                                     at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
    return mesh;
}

// A camera, a shadow-casting sun and rows of lit cubes and squares in the host's 3D layer.
struct LitScene {
    explicit LitScene(GameHost& host) : backend(host.window().layer3d()) {
        backend.registerMesh("grid", grid(40));
        camera = backend.createCamera();
        camera->setSettings({});
        light = backend.createLight();
        light->setSettings({.castsShadow = true});
        light->setWorldTransform(glm::rotate(glm::mat4(1.0f), 0.8f, {1.0f, 0.0f, 0.0f}));
        for (int i = 0; i < 24; ++i) {
            models.push_back(backend.createModel());
            models.back()->setMesh(i % 2 ? "grid" : "#cube");
            models.back()->setMaterial({.color = {0.2f, 0.6f, 0.3f, 1.0f}});
            models.back()->setCastsShadow(true);
            models.back()->setWorldTransform(
                glm::translate(glm::mat4(1.0f), {float(i % 4) - 1.5f, float(i / 4) - 2.5f, 8.0f}));
        }
    }

    QtRenderBackend backend;
    std::unique_ptr<RenderCamera> camera;
    std::unique_ptr<RenderLight> light;
    std::vector<std::unique_ptr<RenderModel>> models;
};

// Runs the toolkit's events until the flag is up or the wait runs out.
bool eventsUntil(const std::atomic<bool>& flag) {
    QElapsedTimer timer;
    timer.start();
    while (!flag && timer.elapsed() < kWaitMs) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return flag;
}

TEST(GameHostTest, GoesInTheMiddleOfAFrameOfA3DScene) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display: the game window's tests need one (run under xvfb-run)";
    windowApp();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        Engine engine;
        auto host = std::make_unique<GameHost>(
            engine, QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets")}), QSize(360, 640));
        ASSERT_TRUE(host->window().ok());
        auto scene = std::make_unique<LitScene>(*host);
        QQuickWindow& view = host->window().view();
        std::atomic<bool> drawn{false};
        std::atomic<bool> drawing{false};
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view, [&drawn] { drawn = true; },
            Qt::DirectConnection);
        view.show();
        ASSERT_TRUE(eventsUntil(drawn)) << "the window never drew";

        // beforeRendering comes on the drawing thread once the frame's copy of the scene is
        // taken and this thread runs on: the host goes while that frame is drawn.
        QObject::connect(
            &view, &QQuickWindow::beforeRendering, &view, [&drawing] { drawing = true; },
            Qt::DirectConnection);
        view.update();
        ASSERT_TRUE(eventsUntil(drawing)) << "no frame was drawn";
        host.reset();
        // The engine's 3D nodes outlive their window, as in the window tests' teardown.
        scene.reset();
    }
}

// Asks the engine to quit from its first frame, as the title's quit button does.
struct QuitAtOnce : Component {
    void update() override { engine().quit(); }
};

TEST(GameHostTest, QuittingFromAFrameEndsTheLoopAndTheWindowGoesQuietly) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display: the game window's tests need one (run under xvfb-run)";
    windowApp();
    test::LogCapture log;
    {
        Engine engine;
        auto host = std::make_unique<GameHost>(
            engine, QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets")}), QSize(360, 640));
        ASSERT_TRUE(host->window().ok());
        host->window().view().show();
        std::atomic<bool> drawn{false};
        QObject::connect(
            &host->window().view(), &QQuickWindow::frameSwapped, &host->window().view(),
            [&drawn] { drawn = true; }, Qt::DirectConnection);
        ASSERT_TRUE(eventsUntil(drawn)) << "the window never drew";
        engine.createObject("quitter")->addComponent<QuitAtOnce>();
        host->loop().start();
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(engine.quitting());
        EXPECT_TRUE(host->window().view().isVisible()) << "the loop ends, the window stays";
        host.reset();
    }
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace brv
