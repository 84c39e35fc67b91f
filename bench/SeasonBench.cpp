// What a season of the shipped world costs with every rule: each week's due cup rounds, the
// player's league and cup matches through the round-end workers, the round skipper, then the
// offers, the signing and the season end with its save. Frames are not waited for: the engine
// steps only while a worker runs. Thirty seasons of one career are played, from a top club and
// always signing for the strongest club that offers, so that early and late seasons are played
// at the same level and differ only in what the career has accumulated (its history above all).
//   season_ms              the median season, in milliseconds of wall time
//   season30_over_season1  how much slower the career has become: the median of seasons 26 to
//                          30 over that of seasons 1 to 5 (five each, so that one season's
//                          noise or the first reading of the fixture tables does not decide)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchRegistry.hpp"
#include "career/support/SeasonPlayer.hpp"
#include "engine/services/Resources.hpp"

namespace {

constexpr int kSeasons = 30;
constexpr int kWindow = 5;
constexpr uint64_t kSeed = 30;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Milliseconds of each season; empty when the career could not be played through.
const std::vector<double>& seasonTimes() {
    static std::vector<double> ms;
    if (!ms.empty()) return ms;
    brv::Resources::install(
        std::make_unique<brv::FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    brv::CookieForLeague::reset();
    brv::test::SeasonPlayer player(kSeed, brv::test::SeasonPlayer::Start::TopClub);
    for (int s = 0; s < kSeasons && player.started(); ++s) {
        const auto start = std::chrono::steady_clock::now();
        const std::string fault = player.playSeason();
        if (!fault.empty() || !player.endSeason()) {
            std::fprintf(stderr, "season %d: %s\n", s + 1,
                         fault.empty() ? "no offer" : fault.c_str());
            ms.clear();
            break;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return ms;
}

double seasonMs() {
    const auto& ms = seasonTimes();
    return ms.empty() ? -1.0 : median(ms);
}

double season30OverSeason1() {
    const auto& ms = seasonTimes();
    if (static_cast<int>(ms.size()) < kSeasons) return -1.0;
    std::vector<double> first(ms.begin(), ms.begin() + kWindow);
    std::vector<double> last(ms.end() - kWindow, ms.end());
    return median(last) / median(first);
}

const bool registered = brv::bench::add("season_ms", seasonMs) &&
                        brv::bench::add("season30_over_season1", season30OverSeason1);

}  // namespace
