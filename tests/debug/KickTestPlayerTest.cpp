// The automatic kick player over a thousand generated attempts: every attempt ends, no position
// is ever a non-number, a seed repeats its outcomes, aimed shots score clearly more often than
// random ones and a strong keeper lets in fewer than a weak one.
#include <gtest/gtest.h>

#include <cstdio>

#include "debug/autoplay/KickPlayReport.hpp"
#include "debug/autoplay/KickTestPlayer.hpp"

namespace brv::test {
namespace {

constexpr uint64_t kSeed = 20261229;
constexpr int kAttempts = 1000;
constexpr int kRepeated = 100;  // attempts played again from their own seeds
// Measured over 1,000 attempts with the defenders in play: aimed shots score about 25 %, random
// ones under 2 %. A margin of 15 points means the aim decides about one shot in six, far beyond
// the noise of the run.
constexpr double kAimMargin = 0.15;
// Aimed open-play shots, 40 a keeper: 7.5 % go in against the strong keeper, 17.5 % against
// the weak one. With so few shots a point is 2.5 % of them, so the margin asks for two goals
// more against the weak keeper than against the strong one.
constexpr double kKeeperMargin = 0.05;

TEST(KickTestPlayer, AThousandAttemptsEndRepeatAndScoreByAimAndKeeper) {
    KickTestPlayer player(KickPlayCase::standardSet());
    const auto outcomes = player.run(kSeed, kAttempts);
    const KickPlayReport report(player.cases(), outcomes);
    std::printf("%s", report.text().c_str());
    std::printf("frame %.0f us\n", player.microsecondsPerFrame());

    ASSERT_EQ(report.attempts(), kAttempts);
    EXPECT_EQ(report.nonFinite(), 0);
    EXPECT_EQ(report.notEnded(), 0);
    for (const auto& o : outcomes) {
        EXPECT_TRUE(o.shot) << "attempt " << &o - outcomes.data() << ": " << o.reason;
        if (!o.ended) ADD_FAILURE() << "attempt " << &o - outcomes.data() << ": " << o.reason;
    }

    // The same attempts again, each from its seed alone, give the same outcomes in order.
    std::vector<KickAttemptOutcome> again;
    for (int i = 0; i < kRepeated; ++i)
        again.push_back(player.play(i % static_cast<int>(player.cases().size()),
                                    KickTestPlayer::attemptSeed(kSeed, i)));
    const std::vector<KickAttemptOutcome> first(outcomes.begin(), outcomes.begin() + kRepeated);
    EXPECT_EQ(KickPlayReport(player.cases(), again).hash(),
              KickPlayReport(player.cases(), first).hash());

    const auto& policy = report.byPolicy();
    EXPECT_GT(policy.at("aimed").rate(), policy.at("random").rate() + kAimMargin);
    // The opponent's ability reaches the keeper of open play (the penalty keeper keeps fixed
    // values).
    const auto& kind = report.byKindAndKeeper();
    EXPECT_LT(kind.at("open play / strong").rate() + kKeeperMargin,
              kind.at("open play / weak").rate());
    const auto& keeper = report.byPolicyAndKeeper();
    EXPECT_LT(keeper.at("aimed / strong").rate(), keeper.at("aimed / weak").rate());
}

}  // namespace
}  // namespace brv::test
