/*
 * Passes achievement unlocks to a single installed reporter; with none installed, an unlock does
 * nothing and is not kept for later.
 */
#include "economy/achievements/AchievementUtil.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {

constexpr int kComplete = 100;  // percent

AchievementUtil::Reporter g_reporter;

// The registered reset drops the reporter, so install() must run again before unlocks are
// reported.
const bool registered = GlobalState::add("AchievementUtil", [] { g_reporter = nullptr; });

}  // namespace

std::string AchievementUtil::key(std::string_view shortName) {
    return std::string(kPrefix) + std::string(shortName);
}

void AchievementUtil::unlock(const std::string& key) {
    if (g_reporter) g_reporter(key, kComplete);
}

void AchievementUtil::install(Reporter reporter) { g_reporter = std::move(reporter); }

}  // namespace brv
