/*
 * Turns the flags of an other item into changes of the career and the advert settings, and checks
 * whether those changes are already in place. One item may carry several flags, and each is
 * handled on its own. Nothing here calls for a save of the career; that is left to the caller.
 */
#include "economy/shop/OtherItemGoods.hpp"

#include <algorithm>

#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/OtherItemVO.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {
namespace {

bool owns(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool OtherItemGoods::ownsCelebration(int id) {
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the answer is simply false, with no error logged, unlike the methods that
    // go through loadedCareer.
    return career && owns(career->boughtCeleAnis, id);
}

bool OtherItemGoods::givesAnything(const OtherItemVO& item) {
    return item.noAds || item.noEnergyLimit || item.energyRecoverFast || item.cele1;
}

void OtherItemGoods::removeAds() {
    Cookie::setNoAds(true);
    // The setting above records the choice; this applies it to the advert service that is already
    // running.
    AdMediationService::Instance()->SetInterstitialEnabled(false);
}

void OtherItemGoods::startUnlimitedEnergy() {
    LeagueStatusVO* career = loadedCareer("unlimited energy");
    if (!career) return;
    career->noLimitEnergyStartTime = GMTTimer::nowLocalSeconds();
    const ServerClock* server = ServerClock::current();
    // The start is noted on both clocks; 0.0 is stored when the server clock is absent or not
    // ready.
    career->noLimitEnergyStartServerTime =
        server && server->isReady() ? server->nowServerSeconds() : 0.0;
    career->haveNoLimitEnergyItem = true;
    EnergyControler::addEnergy(kUnlimitedEnergyBonus, false);
}

bool OtherItemGoods::apply(const OtherItemVO& item) {
    LeagueStatusVO* career = loadedCareer("other item");
    if (!career || !givesAnything(item)) return false;
    if (item.noAds) removeAds();
    if (item.energyRecoverFast) career->energyRecoverFast = true;
    if (item.noEnergyLimit) startUnlimitedEnergy();
    if (item.cele1) {
        // Applying the same celebration again adds no second entry, but still makes it the
        // selected one.
        if (!owns(career->boughtCeleAnis, item.id)) career->boughtCeleAnis.push_back(item.id);
        career->celeAni = item.id;
    }
    return true;
}

bool OtherItemGoods::held(const OtherItemVO& item) {
    LeagueStatusVO* career = loadedCareer("other item");
    if (!career) return false;
    // Each check looks for a missing part: an item giving both no adverts and fast refill is not
    // held while only the adverts are off.
    if (item.noAds && !Cookie::noAds()) return false;
    if (item.energyRecoverFast && !career->energyRecoverFast) return false;
    if (item.noEnergyLimit && !career->haveNoLimitEnergyItem) return false;
    if (item.cele1 && !ownsCelebration(item.id)) return false;
    return true;
}

}  // namespace brv
