/*
 * Sells shoes, boosts, other items and coin packs by one pattern: refuse what cannot or need not
 * be sold, then hand PurchaseUtil::pay() the price and a callback that delivers the goods.
 * Refusals come before pay(), and reports and signals follow only once it answers Paid. Ownership
 * is read from the career loaded in CookieForLeague, afresh at each call.
 */
#include "economy/shop/ShopPurchase.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/CoinItemVO.hpp"
#include "data/tables/items/ItemVO.hpp"
#include "data/tables/items/OtherItemVO.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/shop/OtherItemGoods.hpp"

namespace brv {
namespace {

// The purchase as the analytics name it: coin purchases by id, gem purchases by name.
void report(Currency currency, int id, const std::string& name) {
    if (currency == Currency::Coins)
        log::info("buy_item_by_coins {}", id);
    else
        log::info("buy_item_by_gems {}", name);
}

}  // namespace

// A row priced at 500 coins and 20 gems sells for 500 coins; with 0 coins it sells for 20 gems.
// Zero and negative prices count as no price.
std::optional<Currency> ShopPurchase::currencyOf(int coins, int gems) {
    if (coins > 0) return Currency::Coins;
    if (gems > 0) return Currency::Gems;
    return std::nullopt;
}

std::shared_ptr<BoughtItemVO> ShopPurchase::owned(int itemID) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return nullptr;
    // The first match is returned even when it has run out; ownsRunning() adds that test.
    for (const auto& item : career->boughtItems)
        if (item && item->itemID == itemID) return item;
    return nullptr;
}

bool ShopPurchase::inUse(int itemID) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    for (const auto& item : career->usingItems())
        if (item->itemID == itemID) return true;
    return false;
}

bool ShopPurchase::ownsRunning(int itemID) {
    auto record = owned(itemID);
    return record && !record->expired();
}

void ShopPurchase::putInUse(LeagueStatusVO& career, int itemID) {
    // A run-out item may still be in use when it is bought again, and must not be added a second
    // time.
    for (const auto& item : career.usingItems())
        if (item->itemID == itemID) return;
    career.addUsingItem(itemID);
}

PayResult ShopPurchase::buyItem(const ItemVO& item) {
    std::optional<Currency> currency = currencyOf(item.coins, item.gems);
    if (!currency) {
        log::error("item {} has no coin or gem price and is not sold in the shop", item.id);
        return PayResult::NothingToBuy;
    }
    // A record that has run out passes this test, which is how a boost gets renewed.
    if (ownsRunning(item.id)) return PayResult::NothingToBuy;
    // The callback captures locals by reference, so it has to run before pay() returns.
    PayResult paid = PurchaseUtil::pay(*currency, priceIn(*currency, item.coins, item.gems), [&] {
        const auto& career = CookieForLeague::currentLeagueData();
        career->addItem(item.id);
        putInUse(*career, item.id);
    });
    if (paid != PayResult::Paid) return paid;
    report(*currency, item.id, item.name());
    // Emitted once the item is owned and in use, so listeners see the finished state.
    LeagueSession::instance().onItemAdd.emit();
    AchievementUtil::unlock(kBootsAchievement);
    return paid;
}

PayResult ShopPurchase::buyOtherItem(const OtherItemVO& item) {
    std::optional<Currency> currency = currencyOf(item.coins, item.gems);
    if (!currency) {
        log::error("other item {} has no coin or gem price and is not sold in the shop", item.id);
        return PayResult::NothingToBuy;
    }
    // Tested before held(), so that a faulty row is logged.
    if (!OtherItemGoods::givesAnything(item)) {
        // Never take a price for nothing: a row like this is a fault of the table.
        log::error("other item {} gives nothing and is not sold", item.id);
        return PayResult::NothingToBuy;
    }
    if (OtherItemGoods::held(item)) return PayResult::NothingToBuy;
    PayResult paid = PurchaseUtil::pay(*currency, priceIn(*currency, item.coins, item.gems),
                                       [&] { OtherItemGoods::apply(item); });
    if (paid == PayResult::Paid) {
        report(*currency, item.id, item.name());
        if (item.noEnergyLimit) LeagueSession::instance().onItemAdd.emit();
    }
    return paid;
}

PayResult ShopPurchase::buyCoinPack(const CoinItemVO& pack) {
    // No ownership test here: the same pack can be bought again and again.
    PayResult paid = PurchaseUtil::pay(Currency::Gems, pack.costGems,
                                       [&] { CoinUtil::changeCoin(pack.num, false); });
    if (paid == PayResult::Paid) log::info("buy_item_by_gems {}", pack.name());
    return paid;
}

}  // namespace brv
