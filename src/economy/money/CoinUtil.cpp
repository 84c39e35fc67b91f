#include "economy/money/CoinUtil.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/save/CookieForLeague.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {

int CoinUtil::coin() {
    const LeagueStatusVO* career = loadedCareer("CoinUtil.coin");
    return career ? career->coin : 0;
}

void CoinUtil::changeCoin(int value, bool saveNow) {
    LeagueStatusVO* career = loadedCareer("CoinUtil.changeCoin");
    if (!career) return;
    // In 64 bits, so a large award cannot wrap a rich balance round to a negative one.
    int64_t sum = int64_t{career->coin} + value;
    career->coin = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

}  // namespace brv
