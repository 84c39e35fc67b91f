#pragma once
// A coin pack, bought with gems.

#include "data/tables/items/MoneyItemVO.hpp"

namespace brv {

class CoinItemVO : public MoneyItemVO {
public:
    int costGems = 0;

    std::string icon() const override { return "shop/coin/" + std::to_string(id); }
    // "coinsadd_" with #0 = the coins.
    std::string name() const override;
};

}  // namespace brv
