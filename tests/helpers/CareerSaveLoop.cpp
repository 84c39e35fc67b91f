// A process that saves careers through the save worker, for tests that kill it or starve it
// of disk space.
//   career-save-loop DIR loop         saves slot 0 again and again, one season more each time,
//                                     printing "ready" and then "saved N" after each save
//   career-save-loop DIR limit BYTES  saves one whole world with files capped at BYTES and
//                                     prints "failed" when the save was reported as failed
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "support/SampleCareer.hpp"

namespace {

constexpr const char* kSlot = "NEW_LEAGUE_DATA1";

void saveAndWait(brv::Engine& engine, const std::shared_ptr<brv::LeagueStatusVO>& career) {
    brv::SaveLeagueThread::run(career, kSlot);
    while (brv::SaveLeagueThread::instance()) engine.step();
}

int loop(brv::Engine& engine) {
    auto previous = brv::CookieForLeague::getLeagueData(kSlot);
    int season = previous ? previous->season : 0;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        ++season;
        saveAndWait(engine, brv::test::sampleCareer(brv::test::kWholeWorld, season));
        std::printf("saved %d\n", season);
        std::fflush(stdout);
    }
}

int limited(brv::Engine& engine, long bytes) {
    // Past the limit a write fails with "file too large" instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    bool failed = false;
    brv::log::addListener([&](brv::log::Level, std::string_view message) {
        if (message == "SaveLeagueThread save error") failed = true;
    });
    saveAndWait(engine, brv::test::sampleCareer(brv::test::kWholeWorld, 50));
    std::printf(failed ? "failed\n" : "saved\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    brv::log::setConsoleLevel(brv::log::Level::Error);
    brv::Engine engine;
    engine.setPlatform(std::make_unique<brv::FixedPlatformServices>(argv[1]));
    std::string_view mode = argv[2];
    if (mode == "loop") return loop(engine);
    if (mode == "limit" && argc > 3) return limited(engine, std::atol(argv[3]));
    return 2;
}
