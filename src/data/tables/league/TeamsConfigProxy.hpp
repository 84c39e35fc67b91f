#pragma once
// The team table "conf/league/teams": every club and national team, read once on first use and
// looked up by id, by initial league and by nation. A table with a missing field, a bad number
// or a league index without a nation is rejected whole (logged).
//
// The player's own club can carry a name and players of the player's choosing; the career
// installs a CustomTeamHook that gives the substituted copy, so every screen and text that
// looks the club up shows the player's version.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/league/TeamVO.hpp"

namespace brv {

class TableRow;

class TeamsConfigProxy {
public:
    static constexpr const char* kResource = "conf/league/teams";
    using TeamPtr = std::shared_ptr<const TeamVO>;
    using TeamList = std::vector<TeamPtr>;
    // Given a configured team, the career's substitute for it, or null to keep it.
    using CustomTeamHook = std::function<TeamPtr(const TeamVO& configured)>;

    static TeamsConfigProxy& instance();
    // Reads the table; use instance().
    TeamsConfigProxy();

    // The team with that id (the player's version of the player's club), or null.
    TeamPtr getTeamVOByID(int id) const;
    // Every team in table order.
    const TeamList& getTeamList() const { return dic_.values(); }
    // The national teams (ids above 9999) in table order.
    const TeamList& nationalTeamList() const { return nationalTeamList_; }
    // The teams that start in that league, in table order; national teams are listed under
    // the empty index. Empty for an index without teams.
    const TeamList& getInitTeamsInLeague(std::string_view leagueIndex) const;
    // The id of the first national team of that nation; 0 when it has none.
    int getNationalTeam(int nation) const;

    // Installed by the career while one is loaded; the reset of global state removes it.
    static void setCustomTeamHook(CustomTeamHook hook);

private:
    static TeamVO readRow(TableRow& row);
    void add(TeamVO vo);

    OrderedTable<int, TeamPtr> dic_;
    OrderedTable<std::string, TeamList, StringHash> leagueTeamsDic_;
    TeamList nationalTeamList_;
};

}  // namespace brv
