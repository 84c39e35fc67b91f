#pragma once
// The popup "ui/league/AddReplaySlotsView" in which the player buys room for more saved
// replays: three coin offers (5, 10, 20 slots) and one gem offer (100 slots), up to a cap on
// the career's slots. A short balance offers the shop, which returns to the replay list; each
// purchase is paid once through PurchaseUtil, so a second tap while the first one's save runs
// pays nothing.

#include "economy/money/PurchaseUtil.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class AddReplaySlotsView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AddReplaySlotsView";

    int coins_5 = 5000;  // coin price of 5 slots
    int coins_10 = 9500;
    int coins_20 = 18000;
    int gems_100 = 90;                     // gem price of 100 slots
    static constexpr int MAX_VALUE = 250;  // the most slots a career may have

    // It does not look for one already open.
    static AddReplaySlotsView* create();

    void add5() { buy(5, Currency::Coins, coins_5); }
    void add10() { buy(10, Currency::Coins, coins_10); }
    void add20() { buy(20, Currency::Coins, coins_20); }
    void add100() { buy(100, Currency::Gems, gems_100); }
    void close();
    void refresh();

protected:
    void awake() override;
    void start() override { refresh(); }

private:
    void buy(int slots, Currency currency, int price);
    void offerShop(Currency currency);
};

}  // namespace brv
