/*
 * Fills the coin-pack table when instance() is first called: readRow makes one record of each row,
 * and the constructor stores them by id.
 */
#include "data/tables/items/CoinsItemProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<CoinsItemProxy> g_instance("CoinsItemProxy");
}  // namespace

CoinsItemProxy& CoinsItemProxy::instance() { return g_instance.get(); }

CoinItemVO CoinsItemProxy::readRow(TableRow& row) {
    CoinItemVO vo;
    vo.id = row.integer("id");
    vo.num = row.integer("num");
    vo.costGems = row.integer("gems");
    // Mandatory here, as no default is passed: a row without "hot" rejects the table.
    vo.hot = row.flag("hot");
    return vo;
}

CoinsItemProxy::CoinsItemProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const CoinItemVO& vo) { return vo.id; });
}

}  // namespace brv
