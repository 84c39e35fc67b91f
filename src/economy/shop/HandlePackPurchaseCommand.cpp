/*
 * Applies the pack's contents to the career in memory, then raises onItemAdd and saves. The steps
 * that could save on their own are told not to, so the single save at the end holds the whole
 * pack.
 */
#include "economy/shop/HandlePackPurchaseCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "economy/money/LoadedCareer.hpp"
#include "economy/shop/OtherItemGoods.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {
namespace {

// More rounds of an owned item, or a new one with exactly these rounds, put in use.
void grantRounds(LeagueStatusVO& career, HandlePackPurchaseCommand::Rounds goods) {
    career.addFreeItem(goods.itemID, goods.rounds);
    ShopPurchase::putInUse(career, goods.itemID);
}

}  // namespace

void HandlePackPurchaseCommand::excute(const std::string& /*productID*/) {
    LeagueStatusVO* career = loadedCareer("pack");
    if (!career) return;
    GemsUtil::changeGems(kGems, false);
    CoinUtil::changeCoin(kCoins, false);
    grantRounds(*career, kBoost);
    for (Rounds shoes : kShoes) grantRounds(*career, shoes);
    OtherItemGoods::removeAds();
    career->energyRecoverFast = true;
    LeagueSession::instance().onItemAdd.emit();
    CookieForLeague::saveCurrentLeague();
    // The callback captures nothing and checks for the session first, because the session may be
    // gone by the time the delay ends.
    delayedCall(nullptr, kRedrawDelay, [] {
        if (LeagueSession::hasInstance()) LeagueSession::instance().onBuyPack.emit();
    });
}

}  // namespace brv
