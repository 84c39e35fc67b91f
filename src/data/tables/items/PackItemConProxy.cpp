/*
 * Fills the pack table on first use, with the full product id as the key.
 */
#include "data/tables/items/PackItemConProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<PackItemConProxy> g_instance("PackItemConProxy");
}  // namespace

PackItemConProxy& PackItemConProxy::instance() { return g_instance.get(); }

PackItemVO PackItemConProxy::readRow(TableRow& row) {
    // The element is "product_id" here, not "productID" as in the shoes and other items. A missing
    // one does not spoil the row.
    return PackItemVO{inappProductId(row.text("product_id", ""))};
}

PackItemConProxy::PackItemConProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const PackItemVO& vo) { return vo.productID; });
}

const PackItemVO* PackItemConProxy::getItemByProductID(std::string_view id) const {
    // The id must include the prefix, as the keys do.
    return id.empty() ? nullptr : dic_.find(id);
}

}  // namespace brv
