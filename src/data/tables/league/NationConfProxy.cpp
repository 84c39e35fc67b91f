/*
 * Reads the nation rows into a lookup keyed by id that also keeps table order; the shared instance
 * is built through a lazy holder, and nothing here changes the table after construction.
 */
#include "data/tables/league/NationConfProxy.hpp"

#include "data/tables/LazyInstance.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<NationConfProxy> g_instance("NationConfProxy");
}  // namespace

NationConfProxy& NationConfProxy::instance() { return g_instance.get(); }

NationVO NationConfProxy::readRow(TableRow& row) {
    NationVO vo;
    vo.id = row.integer("id");
    vo.name = row.text("name");
    vo.nick = row.text("nick");
    vo.zone = row.integer("zone");
    vo.flag = row.text("flag");
    vo.order = row.integer("order");
    return vo;
}

NationConfProxy::NationConfProxy() {
    // The key function takes the id from the row itself, so key and stored nation cannot disagree.
    dic_.putAll(readTable(kResource, "Nations>0>Nation", readRow),
                [](const NationVO& vo) { return vo.id; });
}

}  // namespace brv
