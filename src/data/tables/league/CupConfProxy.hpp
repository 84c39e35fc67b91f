#pragma once
// The cup table "conf/league/cups", read once on first use. Each row is checked against the
// formats the cup rules play; a row that breaks them is logged ("cup error") and kept, as the
// rules tolerate it. A missing field, a bad number or a qualification entry that is not
// "leagueIndex#min_max" rejects the whole table (logged).

#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/league/CupVO.hpp"

namespace brv {

class TableRow;

class CupConfProxy {
public:
    static constexpr const char* kResource = "conf/league/cups";

    static CupConfProxy& instance();
    // Reads the table; use instance().
    CupConfProxy();

    // The cup with that id; null, with a logged error, for an id the table lacks.
    const CupVO* getCupVO(int cupID) const;
    // Every cup in table order.
    const std::vector<CupVO>& cupList() const { return dic_.values(); }
    // The first cup in table order with a qualification entry for that league, or null.
    const CupVO* getCupByLeague(std::string_view leagueDex) const;

private:
    static CupVO readRow(TableRow& row);
    static void readTeams(TableRow& row, CupVO& vo);
    static void readRounds(TableRow& row, CupVO& vo);
    static void checkFormat(const CupVO& vo);

    OrderedTable<int, CupVO> dic_;
};

}  // namespace brv
