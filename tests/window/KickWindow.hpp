#pragma once
// A real window for drawing a piece of the kick scene: the application, the assets, an engine
// whose 3D layer draws into the window, and a loop the test steps itself. Construct it only
// with an X display.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickView>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "WindowApp.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/services/Resources.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"
#include "support/AssetsDir.hpp"

namespace brv {

struct KickWindow {
    struct Assets {
        std::string folder;
        Assets() : folder(test::assetsDir()) {
            windowApp();
            Resources::install(std::make_unique<FolderResources>(folder));
        }
    } assets;
    std::unique_ptr<Engine> owned = std::make_unique<Engine>();
    Engine& engine = *owned;
    GameHost host;

    explicit KickWindow(QSize size = QSize(360, 640))
        : host(engine, QtAssets({QString::fromStdString(assets.folder)}), size) {
        engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
        host.loop().setManual(true);
        host.window().view().show();
    }

    // Drawing stops before the 3D nodes go, and the engine goes while its window still stands,
    // so the render thread never meets a half-deleted scene.
    ~KickWindow() {
        engine.quit();
        host.window().view().hide();
        QCoreApplication::processEvents();
        owned.reset();
    }
    KickWindow(const KickWindow&) = delete;
    KickWindow& operator=(const KickWindow&) = delete;

    // Steps the engine n frames and lets the window draw each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }

    // The kick scene's lookups and session (GameSession::instance), stadium 1 with the pitch's
    // colliders, and the ball at the point, which it answers.
    GameObject* pitchWithBall(glm::vec3 at) {
        engine.createObject("kickScene")->addComponent<KickSceneObjects>();
        engine.createObject("session")->addComponent<GameSession>();
        StadiumBuilder::build(1);
        PitchColliders::build();
        GameObject* ball = KickBall::build();
        ball->transform().setPosition(at);
        return ball;
    }

    // Steps until the condition holds or maxFrames pass, lets the picture catch up with the
    // last frame and saves it as <name>.png among the screenshots. met: whether it held.
    QImage stepAndSave(const std::string& name, const std::function<bool()>& until, int maxFrames,
                       bool* met = nullptr) {
        bool held = false;
        for (int i = 0; i < maxFrames && !(held = until()); ++i) {
            engine.step();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QImage image = host.window().view().grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QString(BRV_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) + ".png");
        if (met) *met = held;
        return image;
    }

    // A camera of 30 degrees at from looking at target, and the sun.
    void look(glm::vec3 from, glm::vec3 target) {
        GameObject* cam = GameObject::create("camera");
        cam->addComponent<Camera>()->setFieldOfView(30);
        cam->transform().setPosition(from);
        cam->transform().lookAt(target);
        GameObject* sun = GameObject::create("sun");
        sun->transform().setEulerAngles({50, 20, 0});
        sun->addComponent<Light>();
    }
};

}  // namespace brv
