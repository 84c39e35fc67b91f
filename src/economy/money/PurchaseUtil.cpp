/*
 * Checks a purchase, hands over the goods and takes the price through CoinUtil or GemsUtil. Every
 * refusal returns before anything changes.
 */
#include "economy/money/PurchaseUtil.hpp"

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"

namespace brv {

int PurchaseUtil::balance(Currency currency) {
    return currency == Currency::Coins ? CoinUtil::coin() : GemsUtil::gems();
}

PayResult PurchaseUtil::pay(Currency currency, int price, const std::function<void()>& goods) {
    if (!CookieForLeague::currentLeagueData()) {
        log::error("purchase without a loaded career");
        return PayResult::NoCareer;
    }
    if (SaveLeagueThread::instance()) return PayResult::Busy;
    if (price < 0) {
        log::error("purchase with a negative price {}", price);
        return PayResult::Short;
    }
    if (balance(currency) < price) return PayResult::Short;
    // Runs only after all the refusals, so a refused purchase never gives goods. The save below
    // comes after both goods and price, so it covers them together.
    if (goods) goods();
    if (currency == Currency::Coins)
        CoinUtil::changeCoin(-price, false);
    else
        GemsUtil::changeGems(-price, false);
    CookieForLeague::saveCurrentLeague();
    return PayResult::Paid;
}

}  // namespace brv
