#pragma once
// What the player sees after a purchase in the shop: the purchase sound and every row redrawn
// when it was paid; on a shortage the alert that offers the coins and gems tab (gem packs first
// for a gem shortage). Anything else (a save still running, goods already held) shows nothing.

#include "economy/money/PurchaseUtil.hpp"

namespace brv {

class ShopFeedback {
public:
    // Whether it was paid.
    static bool after(PayResult result, Currency currency);
    // The shortage alert alone.
    static void offerMoney(Currency currency);
};

}  // namespace brv
