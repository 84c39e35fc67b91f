#pragma once
// The game as a player starts it, for the random-input run: the real window, backends, scenes
// and online services on one data folder, with no development aids. The network refuses every
// request, so a run reaches no other host and a seed stays reproducible. When the game quits
// itself (the title's quit), it is started again on the same folder, as a player would.

#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace brv {

class Engine;
class GameHost;
class UiDriver;

class MonkeyGame {
public:
    // Screenshots are saved in shotDir.
    MonkeyGame(std::filesystem::path dataDir, std::filesystem::path shotDir, uint64_t seed,
               QSize window);
    ~MonkeyGame();

    void start();
    // Everything torn down as at the end of main(), then started again.
    void restart();
    // Quits and tears the game down as main() ends (quitting finishes the saves under way).
    void stop();

    Engine& engine() { return *engine_; }
    GameHost& host() { return *host_; }
    UiDriver& driver() { return *driver_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    int starts() const { return starts_; }

private:
    std::filesystem::path dataDir_;
    std::filesystem::path shotDir_;
    uint64_t seed_;
    QSize window_;
    int starts_ = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<UiDriver> driver_;
};

}  // namespace brv
