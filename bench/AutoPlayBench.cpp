// Automatic play of thirty seasons with every rule, as `--scene AutoPlay --headless` runs it,
// frames stepped as fast as they compute.
//   autoplay_season_ms      the median season, in milliseconds of wall time
//   autoplay_rss_growth_mb  resident memory after season 30 less that after season 5, in MB:
//                           what a long career keeps on holding once its caches are warm
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchRegistry.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "debug/autoplay/AutoPlay.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Resources.hpp"
#include "engine/services/Settings.hpp"

namespace {

constexpr int kSeasons = 30;
constexpr int kFirstMeasured = 5;  // memory is compared from the end of this season
constexpr uint64_t kSeed = 1;
constexpr long long kMaxFrames = 200'000'000;  // a run that is stuck stops here

// Resident memory of this process in MB; 0 where it cannot be read.
double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct Run {
    std::vector<double> seasonMs;
    std::vector<double> rssMb;  // after each season
};

const Run& run() {
    static Run r;
    if (!r.seasonMs.empty()) return r;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("brv-autoplay-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    brv::Resources::install(
        std::make_unique<brv::FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    brv::CookieForLeague::reset();
    {
        brv::Engine engine;
        engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(dir));
        engine.setSettings(std::make_unique<brv::Settings>(dir / "settings.json"));
        brv::Random::seed(kSeed);
        brv::GameObject* object = engine.createObject("AutoPlay");
        object->addComponent<brv::SkipMatchComp>();
        auto* player = object->addComponent<brv::AutoPlay>();
        bool finished = false;
        auto start = std::chrono::steady_clock::now();
        player->seasonsToPlay = kSeasons;
        player->onFinished = [&finished] { finished = true; };
        player->onSeasonEnd = [&](int) {
            const auto now = std::chrono::steady_clock::now();
            r.seasonMs.push_back(std::chrono::duration<double, std::milli>(now - start).count());
            r.rssMb.push_back(residentMb());
            start = now;
        };
        for (long long f = 0; !finished && f < kMaxFrames; ++f) engine.step();
        brv::SaveLeagueThread::finishAll();
    }
    brv::CookieForLeague::reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (static_cast<int>(r.seasonMs.size()) < kSeasons) std::fprintf(stderr, "autoplay: stopped\n");
    return r;
}

double seasonMs() {
    std::vector<double> ms = run().seasonMs;
    if (ms.empty()) return -1.0;
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

double rssGrowthMb() {
    const auto& rss = run().rssMb;
    if (static_cast<int>(rss.size()) < kSeasons) return -1.0;
    return rss.back() - rss[kFirstMeasured - 1];
}

const bool registered = brv::bench::add("autoplay_season_ms", seasonMs) &&
                        brv::bench::add("autoplay_rss_growth_mb", rssGrowthMb);

}  // namespace
