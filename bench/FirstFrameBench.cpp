// first_frame_ms: from creating the application to the first frame shown in a real window.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include "BenchRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtApp.hpp"

namespace {
// Gives up on a window that never draws.
constexpr int kLimitMs = 20000;

// Milliseconds from before the platform setup to the first swapped frame, so fonts, engine and
// window building all count. Stays -1 if no swap is handled before kLimitMs ends the event loop.
double firstFrameMs() {
    QElapsedTimer timer;
    timer.start();
    if (!brv::QtApp::preparePlatform(false)) brv::QtApp::preparePlatform(true);
    qputenv("BRV_ASSETS", BRV_SOURCE_DIR "/assets");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "brv-bench";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    brv::QtApp::setUpFonts();
    brv::Engine engine;
    brv::GameHost host(engine, brv::QtAssets::fromEnvironment(), brv::GameWindow::fittingSize());
    double shownAt = -1;
    // The signal can come from a render thread; queuing through app runs the handler on the main
    // thread, where shownAt is read.
    QObject::connect(
        &host.window().view(), &QQuickWindow::frameSwapped, &app,
        [&] {
            // Swaps that arrive before the quit takes effect keep the first time.
            if (shownAt < 0) shownAt = double(timer.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, &app, &QGuiApplication::quit);
        },
        Qt::QueuedConnection);
    QTimer::singleShot(kLimitMs, &app, &QGuiApplication::quit);
    host.window().view().show();
    host.loop().start();
    app.exec();
    return shownAt;
}

const bool kRegistered = brv::bench::add("first_frame_ms", firstFrameMs);
}  // namespace
