// What one league round end costs for the shipped world: the player's result and the quick
// results of every other fixture booked on the worker's thread, then the week closed on the
// main thread. Wall time from starting the worker to its end, median of the season's weeks, in
// milliseconds.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "BenchRegistry.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Resources.hpp"

namespace {

constexpr uint64_t kSeed = 7;

double roundEndMs() {
    const auto dir = std::filesystem::temp_directory_path() / "brv-round-end-bench";
    std::filesystem::remove_all(dir);
    brv::Resources::install(
        std::make_unique<brv::FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    brv::CookieForLeague::reset();
    std::vector<double> ms;
    {
        brv::Engine engine;
        engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(dir));
        brv::Random::seed(kSeed);
        brv::QuickSimulateMatchUtil::initRandom();
        const auto& club = *brv::TeamsConfigProxy::instance().getTeamList().front();
        brv::WorldSimulator::initLeague(0, club.id, club.nationID, "Bench");
        const int weeks = brv::LeagueConfProxy::instance().maxRounds();
        for (int w = 1; w <= weeks; ++w) {
            const auto start = std::chrono::steady_clock::now();
            brv::HandleEndOfLeagueRoundThread::run(std::nullopt, w, nullptr, false, false);
            while (brv::HandleEndOfLeagueRoundThread::instance()) {
                engine.step();
                std::this_thread::yield();
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        brv::SaveLeagueThread::finishAll();
    }
    brv::CookieForLeague::reset();
    std::filesystem::remove_all(dir);
    // The first week also reads the fixture tables; the median leaves it out.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

const bool registered = brv::bench::add("round_end_ms", roundEndMs);

}  // namespace
