/*
 * Fills the gem-pack table on first use. readRow builds each pack's full product id, which serves
 * as the key for lookups and is what productIDS() lists.
 */
#include "data/tables/items/GemsItemProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"
#include "data/tables/items/ProductIds.hpp"

namespace brv {
namespace {
LazyInstance<GemsItemProxy> g_instance("GemsItemProxy");
}  // namespace

GemsItemProxy& GemsItemProxy::instance() { return g_instance.get(); }

GemsItemVO GemsItemProxy::readRow(TableRow& row) {
    GemsItemVO vo;
    // The table's "id" is the end of the product id, not a number, so the inherited numeric id
    // stays 0. A missing element does not spoil the row.
    vo.productID = inappProductId(row.text("id", ""));
    vo.num = row.integer("num");
    return vo;
}

GemsItemProxy::GemsItemProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const GemsItemVO& vo) { return vo.productID; });
}

std::vector<std::string> GemsItemProxy::productIDS() const {
    std::vector<std::string> ids;
    for (const GemsItemVO& vo : dic_.values()) ids.push_back(vo.productID);
    return ids;
}

}  // namespace brv
