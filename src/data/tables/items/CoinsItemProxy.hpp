#pragma once
// The coin-pack table "conf/league/coins", read once on first use. A missing field or a bad
// number rejects the whole table (logged).

#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/CoinItemVO.hpp"

namespace brv {

class TableRow;

class CoinsItemProxy {
public:
    static constexpr const char* kResource = "conf/league/coins";

    static CoinsItemProxy& instance();
    // Reads the table; use instance().
    CoinsItemProxy();

    const CoinItemVO* getCoinVOByID(int id) const { return dic_.find(id); }
    const std::vector<CoinItemVO>& itemList() const { return dic_.values(); }

private:
    static CoinItemVO readRow(TableRow& row);

    OrderedTable<int, CoinItemVO> dic_;
};

}  // namespace brv
