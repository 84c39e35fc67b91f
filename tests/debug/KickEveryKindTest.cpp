// The automatic kick player over every kind of league chance, at both ends of a career and with
// both policies: every attempt ends in time, no position is ever a non-number, no figure sinks
// into the ground or stays in a challenge, leap or stagger past its movement, and every kind
// is both won and lost. The behaviour states that no attempt entered are printed with the
// rates, for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "debug/autoplay/KickPlayReport.hpp"
#include "debug/autoplay/KickStateCatalog.hpp"
#include "debug/autoplay/KickTestPlayer.hpp"

namespace brv::test {
namespace {

constexpr uint64_t kSeed = 20261229;
// Enough for about 70 attempts of each kind, difficulty and policy. A slower build (the
// sanitizers) plays fewer through BRV_KICK_ATTEMPTS.
constexpr int kAttempts = 2000;

int attempts() {
    const char* given = std::getenv("BRV_KICK_ATTEMPTS");
    return given ? std::max(1, std::atoi(given)) : kAttempts;
}

TEST(KickEveryKind, EveryAttemptEndsCleanAndEveryKindIsWonAndLost) {
    KickTestPlayer player(KickPlayCase::everyKind());
    const int count = attempts();
    const auto outcomes = player.run(kSeed, count);
    KickPlayReport report(player.cases(), outcomes);
    report.setStates(
        KickStateCatalog::statesUnder(std::filesystem::path(BRV_SOURCE_DIR) / "src/kick/ai"),
        player.enteredStates());
    std::printf("%s", report.text().c_str());
    std::printf("frame %.0f us\n", player.microsecondsPerFrame());

    ASSERT_EQ(report.attempts(), count);
    EXPECT_EQ(report.nonFinite(), 0);
    EXPECT_EQ(report.notEnded(), 0);
    EXPECT_EQ(report.faults(), 0);
    EXPECT_EQ(report.notBuilt(), 0);  // the dribble run starts and stops at its defenders
    for (const auto& o : outcomes) {
        const auto i = &o - outcomes.data();
        if (!o.shot) ADD_FAILURE() << "attempt " << i << ": " << o.reason;
        if (!o.fault.empty()) ADD_FAILURE() << "attempt " << i << ": " << o.fault;
    }
    if (count < kAttempts) return;  // too few of each kind to ask for both results

    // Every kind is both won and lost.
    std::map<std::string, int> played, won;
    for (const auto& o : outcomes) {
        const std::string kind = player.cases()[static_cast<size_t>(o.caseIndex)].kindName();
        ++played[kind];
        if (o.won) ++won[kind];
    }
    EXPECT_EQ(played.size(), 7u);
    for (const auto& [kind, n] : played) {
        EXPECT_GT(won[kind], 0) << kind << " never won";
        EXPECT_LT(won[kind], n) << kind << " never lost";
    }
}

TEST(KickStateCatalog, FindsStatesThroughEveryLevelOfDerivation) {
    const std::set<std::string> states = KickStateCatalog::statesIn({
        "class KeeperFlyAI : public BaseAI {",
        "class KeeperJumpBackAI final : public KeeperFlyAI {};\n"
        "class KeeperSaveBackAI : public brv::KeeperJumpBackAI {",
        "class ShootAI : public BaseAI, public ShotKicker {\nclass BasePlayer : public APlayer {",
        "class FreeKickAI : public ShootAI {  // a set piece",
    });
    EXPECT_EQ(states, (std::set<std::string>{"KeeperFlyAI", "KeeperJumpBackAI", "KeeperSaveBackAI",
                                             "ShootAI", "FreeKickAI"}));
    // The game's own states are found, the bodies are not.
    const auto game =
        KickStateCatalog::statesUnder(std::filesystem::path(BRV_SOURCE_DIR) / "src/kick/ai");
    EXPECT_TRUE(game.count("KeeperSaveBackAI"));
    EXPECT_TRUE(game.count("SlideTacleAIForDribbling"));
    EXPECT_FALSE(game.count("BasePlayer"));
}

}  // namespace
}  // namespace brv::test
