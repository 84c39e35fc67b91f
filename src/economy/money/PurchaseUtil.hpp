#pragma once
// The one way a purchase is paid in coins or gems: refused while the career is being saved in
// the background (so a second tap, which finds the first tap's save running, pays nothing);
// refused when the balance is short; otherwise the goods are given, the price taken without
// a save of its own, and one background save follows. Which message a refusal shows is the
// screen's choice.

#include <functional>

namespace brv {

enum class Currency { Coins, Gems };

enum class PayResult {
    Paid,
    Busy,          // a background save runs: nothing changed
    Short,         // the balance is below the price: nothing changed
    NoCareer,      // no career loaded (logged)
    NothingToBuy,  // the goods would add nothing (a full energy bar): nothing changed
};

class PurchaseUtil {
public:
    // A negative price is refused as Short, logged: it would be a gift disguised as a price.
    static PayResult pay(Currency currency, int price, const std::function<void()>& goods);
    static int balance(Currency currency);
};

}  // namespace brv
