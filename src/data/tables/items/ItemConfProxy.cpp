/*
 * Sends an item lookup by id to the shoes or the boost table, and searches the shoes on offer by
 * product id.
 */
#include "data/tables/items/ItemConfProxy.hpp"

#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"

namespace brv {

ItemConfProxy& ItemConfProxy::instance() {
    static ItemConfProxy proxy;  // stateless: nothing to reset
    return proxy;
}

const ItemVO* ItemConfProxy::getItemVOByID(int id) const {
    // Id 99 goes to the shoes, 100 to the boosts.
    if (id < ItemVO::kFirstBoostId) return ShoesConfProxy::instance().getItemVOByID(id);
    return BoostConfProxy::instance().getItemVOByID(id);
}

const ShoesVO* ItemConfProxy::getItemByProductID(std::string_view id) const {
    // Shoes without a product id hold an empty text, which an empty id would match.
    if (id.empty()) return nullptr;
    for (const ShoesVO* shoes : ShoesConfProxy::instance().itemList())
        if (shoes->productID == id) return shoes;
    return nullptr;
}

}  // namespace brv
