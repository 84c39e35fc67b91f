/*
 * Reads and changes the gems of the loaded career, keeping its running totals in step. The sums
 * are made in 64 bits and clamped back to int.
 */
#include "economy/money/GemsUtil.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/save/CookieForLeague.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {

namespace {
int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT_MAX)); }
}  // namespace

int GemsUtil::gems() {
    const LeagueStatusVO* career = loadedCareer("GemsUtil.gems");
    return career ? career->gems : 0;
}

void GemsUtil::changeGems(int value, bool saveNow) {
    LeagueStatusVO* career = loadedCareer("GemsUtil.changeGems");
    if (!career) return;
    // With 30 gems, -50 adds the full 50 to usedGems although the balance only falls to 0.
    if (value > 0)
        career->gotGems = clampToInt(int64_t{career->gotGems} + value);
    else
        career->usedGems = clampToInt(int64_t{career->usedGems} - int64_t{value});
    career->gems = clampToInt(int64_t{career->gems} + value);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

}  // namespace brv
