/*
 * Loads the cups and finds them by id or by a league that feeds them. readRow reads the plain
 * fields first, then takes apart the team and week lists and checks the format. Malformed lists
 * spoil the row and so reject the whole table, while figures that disagree with each other are
 * just logged and the cup is kept.
 */
#include "data/tables/league/CupConfProxy.hpp"

#include "base/log/Log.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<CupConfProxy> g_instance("CupConfProxy");

// Cuts text at each bar and keeps empty parts: "a||b" gives "a", "" and "b", and an empty text
// gives one empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char bar) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        size_t cut = text.find(bar, from);
        // Without a further bar the length is npos, which substr takes as the rest of the text.
        parts.push_back(text.substr(from, cut == std::string_view::npos ? cut : cut - from));
        if (cut == std::string_view::npos) return parts;
        from = cut + 1;
    }
}
}  // namespace

CupConfProxy& CupConfProxy::instance() { return g_instance.get(); }

// Reads the entries that say which places of which league enter the cup: "2#1_4" is places 1 to 4
// of league index "2".
void CupConfProxy::readTeams(TableRow& row, CupVO& vo) {
    std::string text = row.text("teams");
    int places = 0;
    for (std::string_view entry : split(text, '|')) {
        size_t sharp = entry.find('#');
        // Searched from the sharp on, so an underscore in the league index does not count. Without
        // a sharp the search starts at npos and finds nothing either.
        size_t low = entry.find('_', sharp);
        std::optional<int> minOrder, maxOrder;
        if (sharp != std::string_view::npos && low != std::string_view::npos) {
            minOrder = NumberText::parseInt(entry.substr(sharp + 1, low - sharp - 1));
            maxOrder = NumberText::parseInt(entry.substr(low + 1));
        }
        if (!minOrder || !maxOrder) {
            row.fail("teams", "entry \"" + std::string(entry) + "\" is not leagueIndex#min_max");
            return;
        }
        if (*maxOrder < *minOrder) log::error("cup error: cup {} range {}", vo.id, entry);
        // The index is copied because entry is a view into the local text. The maximum comes
        // before the minimum in this initializer.
        vo.teams.push_back({std::string(entry.substr(0, sharp)), *maxOrder, *minOrder});
        // Both ends count: "2#1_4|3#1_2" gives 4 + 2 = 6 places.
        places += *maxOrder - *minOrder + 1;
    }
    if (places < vo.maxTeams) log::error("cup error {}", vo.id);
}

void CupConfProxy::readRounds(TableRow& row, CupVO& vo) {
    std::string text = row.text("roundsArr");
    // A single week is read as no calendar, as the rules expect at least two rounds.
    if (text.find('|') == std::string::npos) return;
    for (std::string_view week : split(text, '|')) {
        std::optional<int> value = NumberText::parseInt(week);
        if (!value) {
            row.fail("roundsArr", "week \"" + std::string(week) + "\" is not a number");
            return;
        }
        vo.roundsArr.push_back(*value);
    }
    // A wrong number of weeks is logged but does not spoil the row.
    if (static_cast<int>(vo.roundsArr.size()) != vo.totalRounds())
        log::error("wrrong rounds in cup {}: {} weeks for {} rounds", vo.id, vo.roundsArr.size(),
                   vo.totalRounds());
}

// Logs formats that do not go together: two legs call for 32 teams and no third-place match.
void CupConfProxy::checkFormat(const CupVO& vo) {
    if (vo.maxTeams != 32 && vo.homeAwayRound)
        log::error("cup error: cup {} plays two legs with {} teams", vo.id, vo.maxTeams);
    if (vo.homeAwayRound && vo.have3rdMatch)
        log::error("cup error: cup {} plays two legs and a third-place match", vo.id);
}

CupVO CupConfProxy::readRow(TableRow& row) {
    CupVO vo;
    vo.name = row.text("name");
    vo.id = row.integer("id");
    vo.homeAwayRound = row.flag("homeAwayRound");
    vo.isNationalMatch = row.flag("nationalMatch");
    vo.startYear = row.integer("startYear");
    vo.intervalYear = row.integer("intervalYear");
    vo.difficulty = row.integer("difficulty");
    vo.maxTeams = row.integer("maxTeams");
    vo.zone = row.integer("zone");
    vo.awardGems = row.integer("awardGems");
    vo.have3rdMatch = row.flag("have3rdMatch");
    // Stops before the lists and checks work with fields that could not be read; readTable() then
    // drops the table.
    if (!row.ok()) return vo;
    // The teams of a national cup are not read, so its row needs no "teams" element.
    if (!vo.isNationalMatch) readTeams(row, vo);
    readRounds(row, vo);
    checkFormat(vo);
    return vo;
}

CupConfProxy::CupConfProxy() {
    dic_.putAll(readTable(kResource, "Cups>0>cup", readRow), [](const CupVO& vo) { return vo.id; });
}

const CupVO* CupConfProxy::getCupVO(int cupID) const {
    const CupVO* cup = dic_.find(cupID);
    if (!cup) log::error("no cup with id {}", cupID);
    return cup;
}

// Gives the first cup in table order with an entry for the league. Finding none is not logged,
// unlike in getCupVO().
const CupVO* CupConfProxy::getCupByLeague(std::string_view leagueDex) const {
    for (const CupVO& cup : dic_.values())
        if (cup.entryFor(leagueDex)) return &cup;
    return nullptr;
}

}  // namespace brv
