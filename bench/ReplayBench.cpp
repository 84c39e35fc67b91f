// What a replay file of a 10 s attempt costs, in milliseconds (medians of several runs):
//   replay_save_ms  its XML, compression and writing, the three steps of the saver together;
//   replay_load_ms  reading the file, decompressing it and reading the XML back.
// The attempt is 600 recorded frames of the busiest layout: the keeper and eleven figures.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "BenchRegistry.hpp"
#include "base/file/AtomicFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace {

constexpr int kRuns = 9;
constexpr int kFrames = 600;  // 10 s at 60 recorded frames a second
constexpr int kFriends = 4;
constexpr int kEnemeys = 7;

template <class Fn>
double medianMs(Fn fn) {
    return brv::bench::medianMs(kRuns, fn);
}

// Figures that run about and turn, with the full precision a recording has.
brv::ReplayObjectVO pose(int figure, int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    const float k = static_cast<float>(figure) * 0.731f;
    brv::ReplayObjectVO p;
    p.pos = {std::sin(t + k) * 9.0f + k, 0.0f, 25.0f + std::cos(t * 0.7f + k) * 6.0f};
    const float a = t * 0.9f + k;
    p.rotation = {std::cos(a * 0.5f), 0.0f, std::sin(a * 0.5f), 0.0f};
    p.aniDex = (figure + frame / 40) % 94;
    p.aniFrame = frame % 8;
    p.scaleX = (frame / 90) % 2 ? -1.0f : 1.0f;
    return p;
}

std::shared_ptr<brv::ReplayData> tenSecondAttempt() {
    auto d = std::make_shared<brv::ReplayData>();
    for (int i = 0; i < kFrames; ++i) {
        brv::FrameData f;
        const float t = static_cast<float>(i) / 60.0f;
        f.ball = brv::ReplayObjectVO{};
        f.ball->pos = {t * 1.3f, 0.11f + std::abs(std::sin(t * 3.0f)) * 2.0f, 20.0f + t * 3.1f};
        f.ball->rotation = {std::cos(t), std::sin(t) * 0.6f, 0.0f, std::sin(t) * 0.8f};
        f.keeper = pose(0, i);
        for (int k = 0; k < kFriends; ++k) f.friends.push_back(pose(1 + k, i));
        for (int k = 0; k < kEnemeys; ++k) f.enemeys.push_back(pose(1 + kFriends + k, i));
        f.interval = 16;
        d->frames.push_back(std::move(f));
    }
    for (int e = 0; e < 12; ++e) d->events.push_back({3, e * 40, "groundHitBallSound", 0.6f});
    return d;
}

struct Workspace {
    Workspace() : dir(std::filesystem::temp_directory_path() / "brv-replay-bench") {
        std::filesystem::remove_all(dir);
        engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(dir));
    }
    ~Workspace() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    brv::Engine engine;
};

const brv::CompleteReplayData& attempt() {
    static const brv::CompleteReplayData record{"R_1_0_0_0_0_0.rp0", tenSecondAttempt()};
    return record;
}

bool save() {
    const std::string xml = brv::CookieForReplay::SerializeObject(attempt());
    const std::string packed = brv::CookieForReplay::pack(xml);
    return brv::writeFileAtomic(*brv::CookieForReplay::pathOf(attempt().name), packed);
}

double saveMs() {
    Workspace space;
    return medianMs(save);
}

double loadMs() {
    Workspace space;
    if (!save()) return -1.0;
    bool ok = true;
    const double ms = medianMs([&] {
        std::optional<std::string> raw;
        ok = ok && brv::CookieForReplay::loadReplay(attempt().name, raw).has_value();
    });
    return ok ? ms : -1.0;
}

const bool registered =
    brv::bench::add("replay_save_ms", saveMs) && brv::bench::add("replay_load_ms", loadMs);

}  // namespace
