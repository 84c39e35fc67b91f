/*
 * Loads the league rows into an ordered lookup, gathering the largest difficulty and season length
 * on the way, and offers a consistency check over the finished table. The check runs apart from
 * loading because links can only be followed once all rows are in. It logs and counts faults but
 * changes nothing, so a faulty league stays available to callers.
 */
#include "data/tables/league/LeagueConfProxy.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<LeagueConfProxy> g_instance("LeagueConfProxy");
constexpr int kTopDifficulty = 3;
constexpr int kBottomDifficulty = 1;
}  // namespace

LeagueConfProxy& LeagueConfProxy::instance() { return g_instance.get(); }

// With an even count each team plays every round, so 20 teams meeting twice need 2 * 19 = 38
// rounds. With an odd count one team rests per round, so 9 teams meeting twice need 2 * 9 = 18.
int LeagueConfProxy::roundsFor(int teamNum, int counterNum) {
    return counterNum * (teamNum % 2 == 0 ? teamNum - 1 : teamNum);
}

LeagueVO LeagueConfProxy::readRow(TableRow& row) {
    LeagueVO vo;
    vo.index = row.text("index");
    // "12_2" gives nation 12. Without an underscore, find returns npos and the whole index is
    // parsed as the number.
    std::optional<int> nation = NumberText::parseInt(vo.index.substr(0, vo.index.find('_')));
    if (!nation) row.fail("index", "does not start with a nation id: \"" + vo.index + "\"");
    // The 0 only fills the field after a failure has been reported on the row.
    vo.nationID = nation.value_or(0);
    vo.upTeamNum = row.integer("upTeamNum");
    vo.downTeamNum = row.integer("downTeamNum");
    vo.teamNum = row.integer("teamNum");
    vo.downLeagueIndex = row.text("downLeagueIndex");
    vo.upLeagueIndex = row.text("upLeagueIndex");
    vo.totalRounds = row.integer("totalRounds");
    vo.difficulty = row.integer("difficulty");
    vo.name = row.text("name");
    vo.counterNum = row.integer("counterNum");
    return vo;
}

LeagueConfProxy::LeagueConfProxy() {
    for (LeagueVO& vo : readTable(kResource, "Leagues>0>league", readRow)) {
        // Kept as it is: the season rules cope, but such a league plays very few rounds.
        if (vo.teamNum < kMinTeams) log::error("league too little teams: {}", vo.index);
        // Every row counts, also one that a later row of the same index replaces.
        maxDifficulty_ = std::max(maxDifficulty_, vo.difficulty);
        maxRounds_ = std::max(maxRounds_, vo.totalRounds);
        // The key is copied out first because the row itself is moved into the table in the next
        // statement.
        std::string index = vo.index;
        dic_.put(index, std::move(vo));
    }
    // Built from the stored leagues rather than from the rows read, so an index that occurs twice
    // in the table is listed once.
    for (const LeagueVO& vo : dic_.values()) indexList_.push_back(vo.index);
}

const LeagueVO* LeagueConfProxy::getLeagueVOByIndex(std::string_view leagueIndex) const {
    return dic_.find(leagueIndex);
}

// A link equal to the league's own index means there is no neighbour on that side, so it is not
// followed. Each league checks both of its links, so one mismatch between two leagues that name
// each other is counted twice: if the upper relegates 3 and the lower promotes 2, both log a
// fault.
int LeagueConfProxy::checkLinks(const LeagueVO& vo) const {
    int faults = 0;
    auto fault = [&](std::string_view what) {
        log::error("error: league {} {}", vo.index, what);
        ++faults;
    };
    if (vo.difficulty == kTopDifficulty &&
        (vo.upLeagueIndex != vo.index || vo.upTeamNum != 0 || vo.downTeamNum == 0))
        fault("is a top division: it must promote nobody, into itself, and relegate someone");
    if (vo.difficulty == kBottomDifficulty && vo.downLeagueIndex != vo.index)
        fault("is a bottom division: it must relegate into itself");
    if (vo.upLeagueIndex != vo.index) {
        const LeagueVO* up = getLeagueVOByIndex(vo.upLeagueIndex);
        // The null test has to come first, and the same failure covers a neighbour that belongs to
        // another nation; team numbers are compared only when the link itself holds.
        if (!up || up->nationID != vo.nationID)
            fault("names no league of its nation above it");
        else if (up->downTeamNum != vo.upTeamNum)
            fault("promotes another number of teams than the league above relegates");
    }
    if (vo.downLeagueIndex != vo.index) {
        const LeagueVO* down = getLeagueVOByIndex(vo.downLeagueIndex);
        if (!down || down->nationID != vo.nationID)
            fault("names no league of its nation below it");
        else if (down->upTeamNum != vo.downTeamNum)
            fault("relegates another number of teams than the league below promotes");
    }
    return faults;
}

int LeagueConfProxy::checkIsAnyError() const {
    int faults = 0;
    for (const LeagueVO& vo : dic_.values()) {
        // The configured season length must equal the computed one, as the pairs could not all
        // meet the stated number of times otherwise.
        if (vo.totalRounds != roundsFor(vo.teamNum, vo.counterNum)) {
            log::error("error{}: {} rounds, {} teams meeting {} times need {}", vo.index,
                       vo.totalRounds, vo.teamNum, vo.counterNum,
                       roundsFor(vo.teamNum, vo.counterNum));
            ++faults;
        }
        if (vo.difficulty < kBottomDifficulty || vo.difficulty > kTopDifficulty) {
            log::error("error: league {} difficulty {} is not 1, 2 or 3", vo.index, vo.difficulty);
            ++faults;
        }
        faults += checkLinks(vo);
    }
    return faults;
}

}  // namespace brv
