/*
 * Draws the kind of a new event and converts its minute to the overall one.
 */
#include "data/match/MatchEventVO.hpp"

#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr int kHalfMinutes = 45;
constexpr int kExtraTimeStart = 90;
}  // namespace

MatchEventVO::MatchEventVO() : action(kickTypeFor(Random::range(0.0f, 100.0f))) {}

int MatchEventVO::fullTime() const {
    // Tested before the half, since isFirstHalf may be false here too: minute 10 gives 100, not
    // 55.
    if (isExtraTime) return time + kExtraTimeStart;
    if (!isFirstHalf) return time + kHalfMinutes;
    return time;
}

KickType MatchEventVO::kickTypeFor(float r) {
    // The limits are running totals, so 12.0 is already a SLIDELINE.
    if (r < 2.0f) return KickType::PENALTY;
    if (r < 12.0f) return KickType::FREEKICK;
    if (r < 20.0f) return KickType::SLIDELINE;
    if (r < 25.0f) return KickType::CORNOR;
    return KickType::NORMAL;
}

}  // namespace brv
