/*
 * Fills the table of other items on first use, keyed by numeric id, and adds a search by store
 * product id.
 */
#include "data/tables/items/OtherItemConProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<OtherItemConProxy> g_instance("OtherItemConProxy");
}  // namespace

OtherItemConProxy& OtherItemConProxy::instance() { return g_instance.get(); }

OtherItemVO OtherItemConProxy::readRow(TableRow& row) {
    OtherItemVO vo;
    vo.id = row.integer("id");
    vo.coins = row.integer("coin");
    vo.gems = row.integer("gems");
    // The table holds just the end of the product id; the prefix is put before it here, so lookups
    // must pass the full id.
    vo.productID = inappProductId(row.text("productID", ""));
    // The flags have defaults, so a row needs to hold only those it sets.
    vo.canUnEquip = row.flag("canUnEquip", false);
    vo.noAds = row.flag("noAds", false);
    vo.noEnergyLimit = row.flag("noEnergyLimit", false);
    vo.energyRecoverFast = row.flag("energyRecoverFast", false);
    vo.cele1 = row.flag("cele1", false);
    return vo;
}

OtherItemConProxy::OtherItemConProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const OtherItemVO& vo) { return vo.id; });
}

const OtherItemVO* OtherItemConProxy::getItemByProductID(std::string_view id) const {
    if (id.empty()) return nullptr;
    // The table is keyed by the numeric id, so a product id takes a walk through the records. The
    // result points into the table and is not a copy.
    for (const OtherItemVO& vo : dic_.values())
        if (vo.productID == id) return &vo;
    return nullptr;
}

}  // namespace brv
