#pragma once
// The shoes table "conf/league/shoes", read once on first use. A missing mandatory field or a
// bad number rejects the whole table (logged).

#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/items/ShoesVO.hpp"

namespace brv {

class TableRow;

class ShoesConfProxy {
public:
    static constexpr const char* kResource = "conf/league/shoes";

    static ShoesConfProxy& instance();
    // Reads the table; use instance().
    ShoesConfProxy();

    // The pair with that id, disabled ones included (a career keeps what it owns), or null.
    const ShoesVO* getItemVOByID(int id) const { return dic_.find(id); }
    // The enabled pairs in table order.
    std::vector<const ShoesVO*> itemList() const;

private:
    static ShoesVO readRow(TableRow& row);

    OrderedTable<int, ShoesVO> dic_;
};

}  // namespace brv
