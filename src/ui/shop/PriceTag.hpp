#pragma once
// The price on a buy button: its child "coins" with the coin price when there is one, else its
// child "gems" with the gem price, else neither.

namespace brv {

class GameObject;

class PriceTag {
public:
    static void show(const GameObject& button, int coins, int gems);
};

}  // namespace brv
