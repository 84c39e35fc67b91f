#pragma once
// An engine with a data folder of its own for one test, a pinned wall clock, and helpers to
// make replays and to put bytes into the replay folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/gzip/GZip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "replay/ReplayData.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv::test {

// 2015-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr int64_t kMillis2015 = 1420070400000;

struct ReplayFolder {
    std::unique_ptr<Engine> owned;
    Engine& engine;
    std::filesystem::path dataDir;

    // An engine of its own, or the given one (only one engine may run at a time).
    ReplayFolder() : owned(std::make_unique<Engine>()), engine(*owned) { setUp(); }
    explicit ReplayFolder(Engine& engine) : engine(engine) { setUp(); }
    ~ReplayFolder() { std::filesystem::remove_all(dataDir); }
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

    void setUp() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("brv-replay-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dataDir));
        engine.setWallClock(std::make_unique<ManualWallClock>(kMillis2015));
    }

    std::filesystem::path folder() const { return CookieForReplay::folderPath(); }
    void put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(folder());
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder() / name); }
};

// A replay of `frames` frames whose poses differ from frame to frame, with a keeper, two
// teammates and three defenders.
inline std::shared_ptr<ReplayData> sampleReplay(int frames, bool keeper = true) {
    auto d = std::make_shared<ReplayData>();
    for (int i = 0; i < frames; ++i) {
        FrameData f;
        const float t = static_cast<float>(i) / 60.0f;
        auto pose = [t](float k, int dex) {
            ReplayObjectVO p;
            p.pos = {k * t - 3.3f, 0.11f + t * t, 20.0f + k * 0.37f * t};
            p.rotation = glm::normalize(glm::quat(1.0f, 0.1f * k, t, -0.3f));
            p.aniDex = dex;
            p.aniFrame = static_cast<int>(t * 10.0f) % 5;
            p.scaleX = dex % 2 ? -1.0f : 1.0f;
            return p;
        };
        f.ball = pose(7.0f, 0);
        f.ball->aniFrame = 0;
        f.ball->scaleX = 1.0f;
        if (keeper) f.keeper = pose(-1.0f, 2);
        for (int k = 0; k < 2; ++k) f.friends.push_back(pose(1.0f + k, k + 1));
        for (int k = 0; k < 3; ++k) f.enemeys.push_back(pose(-2.0f - k, k + 3));
        f.interval = 16 + i % 2;
        d->frames.push_back(std::move(f));
    }
    d->haveKeepr = keeper;
    return d;
}

}  // namespace brv::test
