#pragma once
// The pictures of the shop's goods: every pair of shoes, boost and other item has its own,
// drawn by the art generator under "shop/".

#include <string>

namespace brv {

class ItemVO;
class OtherItemVO;

class ShopPicture {
public:
    // Shoes "shop/shoes/<id>"; a boost its own icon ("items/coinBoost<id>", ...).
    static std::string of(const ItemVO& item);
    // "shop/other/<id>".
    static std::string of(const OtherItemVO& item);
};

}  // namespace brv
