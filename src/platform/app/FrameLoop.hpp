#pragma once
// Runs the engine's logic frames from the window's frames: 60 a real second however fast the
// display draws, catching up by a few frames after a slow one. While the window draws nothing
// (hidden, minimised) a timer keeps the logic going. In manual mode only stepOnce() advances,
// so a driver or a test moves the game one exact frame at a time.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace brv {

class Engine;

class FrameLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxCatchUpFrames = 4;

    FrameLoop(Engine& engine, QQuickWindow& window);

    void start();
    void setManual(bool manual) { manual_ = manual; }
    bool manual() const { return manual_; }
    // One logic frame, then one pass of the toolkit's events (which may draw).
    void stepOnce();
    int64_t framesRun() const { return frames_; }

private:
    void onWindowFrame();
    void runDue();
    void runFrame();
    void requestNextFrame();

    Engine& engine_;
    QPointer<QQuickWindow> window_;
    QElapsedTimer clock_;
    QTimer idle_;
    double lastSeconds_ = 0.0;
    double owedSeconds_ = 0.0;
    double lastWindowFrame_ = 0.0;
    int64_t frames_ = 0;
    bool manual_ = false;
    bool frameRequested_ = false;
};

}  // namespace brv
