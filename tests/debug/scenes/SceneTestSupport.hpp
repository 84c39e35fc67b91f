#pragma once
// What the tests of the test components share: a fresh data folder behind the engine, the info
// lines the code logs, a key press of one frame, and frames stepped in real time while a
// round-end worker books a week on its thread.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "support/RealTimePump.hpp"

namespace brv::test {

class SceneDataFolder {
public:
    explicit SceneDataFolder(Engine& engine) {
        dir_ =
            std::filesystem::temp_directory_path() / ("brv-scenes-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dir_));
        engine.setSettings(std::make_unique<Settings>(dir_ / "settings.json"));
    }
    ~SceneDataFolder() {
        SaveLeagueThread::finishAll();
        CookieForLeague::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SceneDataFolder(const SceneDataFolder&) = delete;
    SceneDataFolder& operator=(const SceneDataFolder&) = delete;

private:
    std::filesystem::path dir_;
};

// The info lines logged while it lives, from any thread.
class InfoLines {
public:
    InfoLines() {
        id_ = log::addListener([this](log::Level level, std::string_view line) {
            if (level != log::Level::Info) return;
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~InfoLines() { log::removeListener(id_); }
    InfoLines(const InfoLines&) = delete;
    InfoLines& operator=(const InfoLines&) = delete;

    std::vector<std::string> all() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> startingWith(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : all())
            if (l.starts_with(prefix)) out.push_back(l);
        return out;
    }
    bool has(std::string_view line) const {
        for (const std::string& l : all())
            if (l == line) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_ = 0;
};

// The key is down for exactly one frame.
inline void pressKey(Engine& engine, Key key) {
    engine.input().keyDown(key);
    engine.step();
    engine.input().keyUp(key);
    engine.step();
}

}  // namespace brv::test
