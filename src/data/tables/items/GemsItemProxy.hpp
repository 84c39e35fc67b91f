#pragma once
// The gem-pack table "conf/league/gems", read once on first use and keyed by store product id.
// A missing amount or a bad number rejects the whole table (logged).

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/GemsItemVO.hpp"

namespace brv {

class TableRow;

class GemsItemProxy {
public:
    static constexpr const char* kResource = "conf/league/gems";

    static GemsItemProxy& instance();
    // Reads the table; use instance().
    GemsItemProxy();

    const GemsItemVO* getVOByProductID(std::string_view id) const { return dic_.find(id); }
    const std::vector<GemsItemVO>& itemList() const { return dic_.values(); }
    std::vector<std::string> productIDS() const;

private:
    static GemsItemVO readRow(TableRow& row);

    OrderedTable<std::string, GemsItemVO, StringHash> dic_;
};

}  // namespace brv
