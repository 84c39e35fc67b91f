#pragma once
// The boost table "conf/league/boost", read once on first use. A missing field or a bad number
// rejects the whole table (logged).

#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/BoostVO.hpp"

namespace brv {

class TableRow;

class BoostConfProxy {
public:
    static constexpr const char* kResource = "conf/league/boost";

    static BoostConfProxy& instance();
    // Reads the table; use instance().
    BoostConfProxy();

    const BoostVO* getItemVOByID(int id) const { return dic_.find(id); }
    const std::vector<BoostVO>& itemList() const { return dic_.values(); }

private:
    static BoostVO readRow(TableRow& row);

    OrderedTable<int, BoostVO> dic_;
};

}  // namespace brv
