#include "platform/app/FrameLoop.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"

namespace brv {
namespace {
constexpr double kFrameSeconds = 1.0 / Clock::kLogicFrameRate;
// Without a drawn frame for this long the idle timer takes over.
constexpr double kIdleAfterSeconds = 0.05;
constexpr int kIdleTimerMs = 16;
}  // namespace

FrameLoop::FrameLoop(Engine& engine, QQuickWindow& window) : engine_(engine), window_(&window) {
    connect(&window, &QQuickWindow::afterAnimating, this, &FrameLoop::onWindowFrame);
    idle_.setInterval(kIdleTimerMs);
    idle_.setTimerType(Qt::PreciseTimer);
    connect(&idle_, &QTimer::timeout, this, [this] {
        double now = clock_.nsecsElapsed() * 1e-9;
        if (now - lastWindowFrame_ > kIdleAfterSeconds) runDue();
        if (window_ && !frameRequested_) requestNextFrame();
    });
}

void FrameLoop::start() {
    clock_.start();
    lastSeconds_ = 0.0;
    idle_.start();
    if (window_) window_->update();
}

void FrameLoop::onWindowFrame() {
    frameRequested_ = false;
    lastWindowFrame_ = clock_.isValid() ? clock_.nsecsElapsed() * 1e-9 : 0.0;
    runDue();
    requestNextFrame();
}

void FrameLoop::runDue() {
    if (manual_ || !clock_.isValid()) return;
    double now = clock_.nsecsElapsed() * 1e-9;
    owedSeconds_ += now - lastSeconds_;
    lastSeconds_ = now;
    int due = int(std::floor(owedSeconds_ / kFrameSeconds));
    if (due > kMaxCatchUpFrames) {
        // Too far behind (a stall, a breakpoint): drop the backlog instead of racing.
        due = kMaxCatchUpFrames;
        owedSeconds_ = due * kFrameSeconds;
    }
    for (int i = 0; i < due; ++i) runFrame();
    owedSeconds_ -= due * kFrameSeconds;
}

void FrameLoop::runFrame() {
    engine_.step(float(kFrameSeconds));
    engine_.frameEnded.emit();
    ++frames_;
    // Leaves the event loop without closing the window first, as a quit request would: the
    // window goes with the host, which stops its drawing thread and frees what that thread
    // holds before the window's surface is gone.
    if (engine_.quitting()) QCoreApplication::exit(0);
}

void FrameLoop::requestNextFrame() {
    // Until start() there is no clock to time the next frame by, and nothing to drive.
    if (!window_ || manual_ || !clock_.isValid()) return;
    frameRequested_ = true;
    // Ask for the next frame only when a logic frame is nearly due, so a display that swaps
    // without waiting does not spin the processor.
    double now = clock_.nsecsElapsed() * 1e-9;
    double wait = kFrameSeconds - (owedSeconds_ + (now - lastSeconds_));
    int waitMs = int(wait * 1000.0) - 1;
    if (waitMs <= 1) {
        window_->update();
    } else {
        QTimer::singleShot(waitMs, window_, [w = window_] {
            if (w) w->update();
        });
    }
}

void FrameLoop::stepOnce() {
    runFrame();
    if (window_) window_->update();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brv
