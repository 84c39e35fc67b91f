#pragma once
// The league table "conf/league/leagues": every division of every nation, read once on first
// use and looked up by index. A table with a missing field or a bad number is rejected whole
// (logged) and the game sees no leagues rather than half of them.

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.hpp"
#include "data/tables/league/LeagueVO.hpp"

namespace brv {

class TableRow;

class LeagueConfProxy {
public:
    static constexpr const char* kResource = "conf/league/leagues";
    static constexpr int kMinTeams = 8;  // fewer is logged as "league too little teams"

    static LeagueConfProxy& instance();
    // Reads the table; use instance().
    LeagueConfProxy();

    // The league with that index, or null.
    const LeagueVO* getLeagueVOByIndex(std::string_view leagueIndex) const;
    // Every league index in table order.
    const std::vector<std::string>& getLeagueIndexList() const { return indexList_; }
    // Every league in table order.
    const std::vector<LeagueVO>& getLeagueVOList() const { return dic_.values(); }
    // The largest difficulty and season length of all leagues; 0 for an empty table.
    int maxDifficulty() const { return maxDifficulty_; }
    int maxRounds() const { return maxRounds_; }

    // Logs every league whose season length, difficulty or promotion and relegation links
    // break the rules that keep league sizes constant; returns how many faults it found.
    int checkIsAnyError() const;

    // The season length a league of that size and counter needs: each pair meets counterNum
    // times, and an odd team count adds a round in which one team rests.
    static int roundsFor(int teamNum, int counterNum);

private:
    static LeagueVO readRow(TableRow& row);
    int checkLinks(const LeagueVO& league) const;

    OrderedTable<std::string, LeagueVO, StringHash> dic_;
    std::vector<std::string> indexList_;
    int maxDifficulty_ = 0;
    int maxRounds_ = 0;
};

}  // namespace brv
