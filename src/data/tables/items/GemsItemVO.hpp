#pragma once
// A gem pack, sold in the store under its product id.

#include "data/tables/items/MoneyItemVO.hpp"

namespace brv {

class GemsItemVO : public MoneyItemVO {
public:
    std::string productID;

    // "gems", " + ", the amount.
    std::string name() const override;
};

}  // namespace brv
