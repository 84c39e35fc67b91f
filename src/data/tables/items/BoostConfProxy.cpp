/*
 * Fills the boost table: the first instance() call builds the proxy, whose constructor turns each
 * row into a record through readRow and stores it under its id. One unsound row leaves the table
 * without any boost.
 */
#include "data/tables/items/BoostConfProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<BoostConfProxy> g_instance("BoostConfProxy");
}  // namespace

BoostConfProxy& BoostConfProxy::instance() { return g_instance.get(); }

BoostVO BoostConfProxy::readRow(TableRow& row) {
    BoostVO vo;
    vo.id = row.integer("id");
    // The element is "coin" though the field is coins; these names must match the table exactly,
    // as a mandatory field not found spoils the row.
    vo.coins = row.integer("coin");
    vo.gems = row.integer("gems");
    vo.totalRounds = row.integer("rounds");
    vo.expBoost = row.decimal("expBoost");
    vo.freeEnergyRound = row.integer("freeEnergyRound");
    vo.addSalary = row.integer("addSalary");
    vo.addGoalAward = row.integer("addGoalAward");
    vo.addAssistAward = row.integer("addAssistAward");
    vo.useType = row.integer("useType");
    return vo;
}

BoostConfProxy::BoostConfProxy() {
    dic_.putAll(readTable(kResource, "Items>0>item", readRow),
                [](const BoostVO& vo) { return vo.id; });
}

}  // namespace brv
