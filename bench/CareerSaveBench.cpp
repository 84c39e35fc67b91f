// What a save costs the main thread and what a load costs, for a career of a whole world:
// 25 leagues of 18 clubs deep into a season, 8 running cups and a full inbox. Medians of
// several runs, in milliseconds.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "BenchRegistry.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "support/SampleCareer.hpp"

namespace {

constexpr int kRuns = 15;
constexpr const char* kSlot = "NEW_LEAGUE_DATA1";

template <class Fn>
double medianMs(Fn fn) {
    return brv::bench::medianMs(kRuns, fn, [] { brv::SaveLeagueThread::finishAll(); });
}

// An engine writing into a fresh temporary folder.
struct Workspace {
    Workspace() : dir(std::filesystem::temp_directory_path() / "brv-career-bench") {
        std::filesystem::remove_all(dir);
        engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(dir));
        brv::CookieForLeague::reset();
    }
    ~Workspace() {
        brv::SaveLeagueThread::finishAll();
        brv::CookieForLeague::reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    brv::Engine engine;
};

double saveStallMs() {
    Workspace space;
    auto career = brv::test::sampleCareer(brv::test::kWholeWorld, 12);
    return medianMs([&] { brv::SaveLeagueThread::run(career, kSlot); });
}

double loadMs() {
    Workspace space;
    brv::CookieForLeague::createLeagueData(*brv::test::sampleCareer(brv::test::kWholeWorld, 12),
                                           kSlot);
    return medianMs([] { brv::CookieForLeague::getLeagueData(kSlot); });
}

const bool registered =
    brv::bench::add("save_stall_ms", saveStallMs) && brv::bench::add("load_ms", loadMs);

}  // namespace
