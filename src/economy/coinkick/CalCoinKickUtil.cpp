/*
 * Turns a goal count into coins: full rate first, then half rate, rounded up.
 */
#include "economy/coinkick/CalCoinKickUtil.hpp"

namespace brv {

int CalCoinKickUtil::getCoinByGoals(int goalNum) {
    if (goalNum <= 0) return 0;
    if (goalNum <= kFullRateGoals) return goalNum * kCoinsPerGoal;
    const int extra = goalNum - kFullRateGoals;
    // With 33 goals, extra is 3 and (3 + 1) / 2 is 2, so 32 * 10 = 320 coins.
    return (kFullRateGoals + (extra + 1) / 2) * kCoinsPerGoal;
}

}  // namespace brv
