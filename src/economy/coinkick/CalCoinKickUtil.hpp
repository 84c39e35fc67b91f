#pragma once
// The coins a paid academy run earns: 10 a goal up to 30 goals, then 10 for every further two
// goals, an odd last goal rounding up (31 and 32 goals pay 310).

namespace brv {

class CalCoinKickUtil {
public:
    static constexpr int kCoinsPerGoal = 10;
    static constexpr int kFullRateGoals = 30;

    // 0 for no goals or a negative count.
    static int getCoinByGoals(int goalNum);
};

}  // namespace brv
