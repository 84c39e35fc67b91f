/*
 * Builds picture paths from an item's id, so shoes with id 12 give "shop/shoes/12"; non-shoe items
 * answer with icon().
 */
#include "ui/shop/ShopPicture.hpp"

#include "data/tables/items/ItemVO.hpp"
#include "data/tables/items/OtherItemVO.hpp"

namespace brv {

std::string ShopPicture::of(const ItemVO& item) {
    if (item.type() == ItemVO::SHOES) return "shop/shoes/" + std::to_string(item.id);
    return item.icon();
}

std::string ShopPicture::of(const OtherItemVO& item) {
    return "shop/other/" + std::to_string(item.id);
}

}  // namespace brv
