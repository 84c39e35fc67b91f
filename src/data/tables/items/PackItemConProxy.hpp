#pragma once
// The pack table "conf/league/pack_items", read once on first use and keyed by product id.

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/PackItemVO.hpp"
#include "data/tables/items/ProductIds.hpp"

namespace brv {

class TableRow;

class PackItemConProxy {
public:
    static constexpr const char* kResource = "conf/league/pack_items";
    static constexpr std::string_view IosPrefix = kInappPrefix;

    static PackItemConProxy& instance();
    // Reads the table; use instance().
    PackItemConProxy();

    const PackItemVO* getItemVOByID(std::string_view productID) const {
        return dic_.find(productID);
    }
    const std::vector<PackItemVO>& itemList() const { return dic_.values(); }
    // The first pack in table order with that product id; null for an empty id or none.
    const PackItemVO* getItemByProductID(std::string_view id) const;

private:
    static PackItemVO readRow(TableRow& row);

    OrderedTable<std::string, PackItemVO, StringHash> dic_;
};

}  // namespace brv
