// Plays a seeded run of generated kick attempts through the real input path, without a window,
// and prints the goal rates by aiming policy, keeper strength, kind of level and difficulty,
// the figure faults seen and the behaviour states no attempt entered.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/log/Log.hpp"
#include "debug/autoplay/KickPlayReport.hpp"
#include "debug/autoplay/KickStateCatalog.hpp"
#include "debug/autoplay/KickTestPlayer.hpp"
#include "engine/services/Resources.hpp"

namespace {

// The cases of the chosen set whose kind name contains `only` (all when it is empty).
std::vector<brv::KickPlayCase> casesOf(const std::string& set, const std::string& only) {
    auto all = set == "every" ? brv::KickPlayCase::everyKind() : brv::KickPlayCase::standardSet();
    std::vector<brv::KickPlayCase> chosen;
    for (const auto& c : all)
        if (only.empty() || c.kindName().find(only) != std::string::npos) chosen.push_back(c);
    return chosen;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Seeded kick attempts without a window"};
    uint64_t seed = 1;
    int count = 1000;
    std::string set = "standard";
    std::string only;
    app.add_option("--seed", seed, "seed of the run");
    app.add_option("--count", count, "number of attempts")->check(CLI::PositiveNumber);
    app.add_option("--set", set,
                   "standard: shots, set pieces and academy levels at four "
                   "career points; every: every kind at low and high difficulty")
        ->check(CLI::IsMember({"standard", "every"}));
    app.add_option("--only", only, "play only the kinds whose name contains this");
    int attempt = -1;
    app.add_option("--attempt", attempt, "play only this attempt of the run");
    CLI11_PARSE(app, argc, argv);

    brv::log::setConsoleLevel(brv::log::Level::Error);
    brv::Resources::install(std::make_unique<brv::FolderResources>(BRV_ASSET_DIR));
    brv::KickTestPlayer player(casesOf(set, only));
    if (player.cases().empty()) {
        std::fprintf(stderr, "no case of that kind\n");
        return 2;
    }
    const auto outcomes = attempt < 0 ? player.run(seed, count)
                                      : std::vector<brv::KickAttemptOutcome>{player.play(
                                            attempt % static_cast<int>(player.cases().size()),
                                            brv::KickTestPlayer::attemptSeed(seed, attempt))};
    brv::KickPlayReport report(player.cases(), outcomes);
    report.setStates(brv::KickStateCatalog::statesUnder(BRV_STATE_DIR), player.enteredStates());
    std::printf("seed %llu\n%s", static_cast<unsigned long long>(seed), report.text().c_str());
    std::printf("frame %.0f us (logic and physics, mean)\n", player.microsecondsPerFrame());
    return report.notEnded() == 0 && report.nonFinite() == 0 && report.faults() == 0 ? 0 : 1;
}
