/*
 * Prices the energy refills and carries them out on the loaded career. Each refill ends in
 * refilled(), which adds the points through EnergyControler and then raises the notice that
 * addEnergy() leaves to its callers. The free and advert refills mark the career and save at once,
 * while the paid ones pass refilled() to PurchaseUtil::pay as a callback that does not save.
 */
#include "economy/energy/EnergyRefill.hpp"

#include <algorithm>

#include "base/math/Rounding.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {

namespace {
constexpr int kCoinsEasy = 50;
constexpr int kCoinsMiddle = 100;
constexpr int kCoinsHard = 150;
constexpr int kAdvertWeekGap = 1;  // weeks that must pass between two advert refills

void refilled(int points, bool saveNow) {
    EnergyControler::addEnergy(points, saveNow);
    if (LeagueSession::hasInstance()) LeagueSession::instance().onEnergyChange.emit();
}

// Pays for points once the bar has room for them.
PayResult payForPoints(Currency currency, int price, int points) {
    // The refusal rests on points and not on price, because gemsFor() asks at least 1 gem even for
    // 0 points.
    if (points <= 0) return PayResult::NothingToBuy;
    return PurchaseUtil::pay(currency, price, [points] { refilled(points, false); });
}
}  // namespace

int EnergyRefill::coinsPerPoint(const LeagueStatusVO& career) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(career.myLeagueIndex);
    int difficulty = league ? league->difficulty : 0;
    if (difficulty == 1) return kCoinsEasy;
    if (difficulty == 2) return kCoinsMiddle;
    return kCoinsHard;
}

int EnergyRefill::gemsFor(int points, int coinsPerPoint) {
    // The cast makes the product a double, so a fraction of a gem reaches the rounding. Two points
    // at 150 coins are 300 / 50 = 6 gems.
    double gems = static_cast<double>(points) * coinsPerPoint / GameConfig::coinsPerGem;
    return std::max(1, roundHalfEven(gems));
}

int EnergyRefill::missingPoints(const LeagueStatusVO& career) {
    return std::max(0, GameConfig::TOTAL_ENERGY - career.energy);
}

bool EnergyRefill::showFillUp(const LeagueStatusVO& career) { return missingPoints(career) > 1; }

bool EnergyRefill::showFree(const LeagueStatusVO& career) {
    return !career.gotFreeEnergy && career.energy == 0 && career.season == 1;
}

bool EnergyRefill::showAdvert(const LeagueStatusVO& career, bool rewardedVideoReady) {
    // After an advert in week 10 the difference is 1 in week 11, which is not enough; week 12
    // gives 2 and passes.
    bool noAdvertLastWeek = career.totalWeeks - career.lastWatchADWeek > kAdvertWeekGap;
    // Short means unable to pay for two points: below 200 coins where a point costs 100.
    bool coinsShort = career.coin < 2 * coinsPerPoint(career);
    return rewardedVideoReady && (noAdvertLastWeek || coinsShort);
}

bool EnergyRefill::takeFree() {
    LeagueStatusVO* career = loadedCareer("EnergyRefill.takeFree");
    if (!career || career->gotFreeEnergy) return false;
    // Set before refilled() saves, so the mark and the points go into the same save.
    career->gotFreeEnergy = true;
    refilled(GameConfig::TOTAL_ENERGY, true);
    return true;
}

PayResult EnergyRefill::buyOnePoint() {
    const LeagueStatusVO* career = loadedCareer("EnergyRefill.buyOnePoint");
    if (!career) return PayResult::NoCareer;
    // min() turns a full bar into 0 points, which payForPoints() refuses before any payment.
    return payForPoints(Currency::Coins, coinsPerPoint(*career),
                        std::min(1, missingPoints(*career)));
}

PayResult EnergyRefill::fillUp() {
    const LeagueStatusVO* career = loadedCareer("EnergyRefill.fillUp");
    if (!career) return PayResult::NoCareer;
    int points = missingPoints(*career);
    return payForPoints(Currency::Gems, gemsFor(points, coinsPerPoint(*career)), points);
}

void EnergyRefill::advertReward() {
    LeagueStatusVO* career = loadedCareer("EnergyRefill.advertReward");
    if (!career) return;
    // Stamped before the save inside refilled(), so the week is stored with the point.
    career->lastWatchADWeek = career->totalWeeks;
    refilled(1, true);
}

}  // namespace brv
