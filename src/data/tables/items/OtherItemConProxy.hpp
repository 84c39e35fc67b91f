#pragma once
// The table of other items "conf/league/other_items", read once on first use. A missing
// mandatory field or a bad number rejects the whole table (logged).

#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/OtherItemVO.hpp"
#include "data/tables/items/ProductIds.hpp"

namespace brv {

class TableRow;

class OtherItemConProxy {
public:
    static constexpr const char* kResource = "conf/league/other_items";
    static constexpr std::string_view prefix = kInappPrefix;

    static OtherItemConProxy& instance();
    // Reads the table; use instance().
    OtherItemConProxy();

    const OtherItemVO* getItemVOByID(int id) const { return dic_.find(id); }
    const std::vector<OtherItemVO>& itemList() const { return dic_.values(); }
    // The first item in table order with that product id; null for an empty id or none.
    const OtherItemVO* getItemByProductID(std::string_view id) const;

private:
    static OtherItemVO readRow(TableRow& row);

    OrderedTable<int, OtherItemVO> dic_;
};

}  // namespace brv
