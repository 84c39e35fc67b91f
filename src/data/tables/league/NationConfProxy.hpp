#pragma once
// The nation table "conf/league/nations", read once on first use and looked up by id. A table
// with a missing field or a bad number is rejected whole (logged).

#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/league/NationVO.hpp"

namespace brv {

class TableRow;

class NationConfProxy {
public:
    static constexpr const char* kResource = "conf/league/nations";

    static NationConfProxy& instance();
    // Reads the table; use instance().
    NationConfProxy();

    // Every nation in table order.
    const std::vector<NationVO>& getNationList() const { return dic_.values(); }
    // The nation with that id, or null.
    const NationVO* getNationByID(int id) const { return dic_.find(id); }

private:
    static NationVO readRow(TableRow& row);

    OrderedTable<int, NationVO> dic_;
};

}  // namespace brv
