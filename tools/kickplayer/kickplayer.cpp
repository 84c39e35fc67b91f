// Plays a seeded run of generated kick attempts through the real input path, without a window,
// and prints the goal rates by aiming policy, keeper strength and kind of level.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/log/Log.hpp"
#include "debug/autoplay/KickPlayReport.hpp"
#include "debug/autoplay/KickTestPlayer.hpp"
#include "engine/services/Resources.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Seeded kick attempts without a window"};
    uint64_t seed = 1;
    int count = 1000;
    app.add_option("--seed", seed, "seed of the run");
    app.add_option("--count", count, "number of attempts")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    brv::log::setConsoleLevel(brv::log::Level::Error);
    brv::Resources::install(std::make_unique<brv::FolderResources>(BRV_ASSET_DIR));
    brv::KickTestPlayer player(brv::KickPlayCase::standardSet());
    const auto outcomes = player.run(seed, count);
    const brv::KickPlayReport report(player.cases(), outcomes);
    std::printf("seed %llu\n%s", static_cast<unsigned long long>(seed), report.text().c_str());
    std::printf("frame %.0f us (logic and physics, mean)\n", player.microsecondsPerFrame());
    return report.notEnded() == 0 && report.nonFinite() == 0 ? 0 : 1;
}
