#pragma once
// What the energy popup offers and what its buttons do, without the popup: the price of a
// point by the difficulty of the player's league (50, 100 or 150 coins; gems at 50 coins a
// gem), which rows show, and the four refills. Each refill raises onEnergyChange; paying ones
// go through PurchaseUtil, so a tap while the previous tap's save runs pays nothing, and a
// full bar is never paid for.

#include "data/career/LeagueStatusVO.hpp"
#include "economy/money/PurchaseUtil.hpp"

namespace brv {

class EnergyRefill {
public:
    // Coins for one point in the career's current league: difficulty 1 gives 50, 2 gives 100,
    // anything else (an unknown league too) 150.
    static int coinsPerPoint(const LeagueStatusVO& career);
    // Gems for points at coinsPerPoint: rounded half to even at 50 coins a gem, at least 1.
    static int gemsFor(int points, int coinsPerPoint);
    static int missingPoints(const LeagueStatusVO& career);

    // The fill-up row: more than one point missing.
    static bool showFillUp(const LeagueStatusVO& career);
    // The free row: the career's one free refill, offered at 0 energy in the first season.
    static bool showFree(const LeagueStatusVO& career);
    // The advert row: a video is ready, and no advert refill last week or coins run short.
    static bool showAdvert(const LeagueStatusVO& career, bool rewardedVideoReady);

    // The free refill to full, once per career; false when taken already or no career.
    static bool takeFree();
    // One point for coinsPerPoint coins. A full bar is refused as NothingToBuy.
    static PayResult buyOnePoint();
    // Every missing point for gems.
    static PayResult fillUp();
    // The advert's reward: one point, and the week of the last advert refill.
    static void advertReward();
};

}  // namespace brv
