#pragma once
// The lookup over the kinds of item a career can own: ids below 100 are shoes, all others
// boosts. Holds no table of its own.

#include <string_view>

#include "data/tables/items/ItemVO.hpp"
#include "data/tables/items/ShoesVO.hpp"

namespace brv {

class ItemConfProxy {
public:
    static ItemConfProxy& instance();

    // The shoes (disabled ones included) or boost with that id, or null.
    const ItemVO* getItemVOByID(int id) const;
    // The first enabled pair of shoes with exactly that product id; null for an empty id or
    // none. Boosts are not sold in the store.
    const ShoesVO* getItemByProductID(std::string_view id) const;
};

}  // namespace brv
