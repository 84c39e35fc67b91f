#pragma once
// The shop's purchases for coins or gems, each paid once through PurchaseUtil: shoes and
// boosts are owned and put in use, other items give what their flags name, coin packs turn
// gems into coins. An item is sold in coins when it has a coin price, else in gems when it has
// a gem price; with neither it is not sold here (its goods come only from the store). Goods
// the career already holds are not sold again, so a repeated tap never pays twice; an owned
// item that has run out can be bought afresh.

#include <memory>
#include <optional>

#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/money/PurchaseUtil.hpp"

namespace brv {

class ItemVO;
class OtherItemVO;
class CoinItemVO;
struct LeagueStatusVO;
struct BoughtItemVO;

class ShopPurchase {
public:
    static constexpr const char* kBootsAchievement = AchievementIDS::achievement_nice_boots;

    // Coins for a coin price above 0, else gems for a gem price above 0, else none.
    static std::optional<Currency> currencyOf(int coins, int gems);
    static int priceIn(Currency currency, int coins, int gems) {
        return currency == Currency::Coins ? coins : gems;
    }

    // The loaded career's record of this item, or null when it does not own it.
    static std::shared_ptr<BoughtItemVO> owned(int itemID);
    // Whether the loaded career has this item in use.
    static bool inUse(int itemID);
    // Whether the loaded career owns this item and it has not run out.
    static bool ownsRunning(int itemID);
    // Puts an owned item in use unless it is in use already.
    static void putInUse(LeagueStatusVO& career, int itemID);

    // Shoes or a boost: owned (renewed when owned and run out) and put in use; a boost of the
    // same use slot leaves use. Raises LeagueSession::onItemAdd and unlocks the boots
    // achievement once paid.
    static PayResult buyItem(const ItemVO& item);
    // An other item: every flag applies; NothingToBuy when it gives nothing or all it gives
    // is held already.
    static PayResult buyOtherItem(const OtherItemVO& item);
    // A coin pack: its coins for its gem price.
    static PayResult buyCoinPack(const CoinItemVO& pack);
};

}  // namespace brv
