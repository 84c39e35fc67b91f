/*
 * Fills the shoes table on first use. Disabled pairs are stored too, so a lookup by id finds them,
 * while itemList() leaves them out.
 */
#include "data/tables/items/ShoesConfProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<ShoesConfProxy> g_instance("ShoesConfProxy");
}  // namespace

ShoesConfProxy& ShoesConfProxy::instance() { return g_instance.get(); }

ShoesVO ShoesConfProxy::readRow(TableRow& row) {
    ShoesVO vo;
    vo.id = row.integer("id");
    vo.coins = row.integer("coin");
    vo.gems = row.integer("gems");
    vo.totalRounds = row.integer("rounds");
    vo.totalSeconds = row.decimal64("totalSeconds");
    vo.enabled = row.flag("enabled");
    // Taken as written, without the prefix that the gem and pack tables add.
    vo.productID = row.text("productID", "");
    // Reads each flag through its member pointer, so one added to buffOrder() is read here under
    // the same name. The unsettable flag is skipped and stays false.
    for (const auto& [name, flag] : ShoesVO::buffOrder())
        if (name != ShoesVO::kUnsettableFlag) vo.*flag = row.flag(name, false);
    return vo;
}

ShoesConfProxy::ShoesConfProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const ShoesVO& vo) { return vo.id; });
}

std::vector<const ShoesVO*> ShoesConfProxy::itemList() const {
    std::vector<const ShoesVO*> list;
    // By reference, as the list holds the addresses of the table's own records.
    for (const ShoesVO& vo : dic_.values())
        if (vo.enabled) list.push_back(&vo);
    return list;
}

}  // namespace brv
