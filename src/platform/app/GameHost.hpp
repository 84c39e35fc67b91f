#pragma once
// The window and everything the engine needs from it: the UI backend (handed to the engine),
// the input feed, the frame loop and the focus and quit notices. The game and the platform tests
// build the same host.

#include <QSize>
#include <memory>

#include "platform/app/QtAssets.hpp"

namespace brv {

class Engine;
class GameWindow;
class FocusRelay;
class FrameLoop;
class QtInputFeed;
class QtUiBackend;

class GameHost {
public:
    GameHost(Engine& engine, QtAssets assets, QSize windowSize);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    GameWindow& window() { return *window_; }
    FrameLoop& loop() { return *loop_; }
    QtUiBackend& ui() { return *ui_; }
    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<QtInputFeed> input_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<FocusRelay> focus_;
    QtUiBackend* ui_ = nullptr;  // owned by the engine
};

}  // namespace brv
