#pragma once
// Which clubs may make the player an offer at season end: clubs of his league's difficulty or
// one harder, other than his own, whose required player level he has reached.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

class ContractUtil {
public:
    // The candidates, in the order of the career's leagues and their lists. Counting the
    // candidates that pass the club and difficulty tests, even counts come from the player's
    // own difficulty and odd ones from the next harder (unless he plays at the top), so
    // offers mix both; clubs with a pending offer are left out.
    static TeamsConfigProxy::TeamList getEnableTeams();
    // League difficulty d against the player's m: d - m < 2 and (allowLowerLeague or d >= m).
    static bool isEnableLeague(std::string_view leagueIndex, bool allowLowerLeague);
    // Not the player's club, and his level reaches the club's required level.
    static bool isTeamEnable(int teamID);

    // Team id to the league it plays in now, filled by getEnableTeams.
    static inline std::map<int, std::string> dic;

private:
    static int difficultyOf(std::string_view leagueIndex);
    static bool hasPendingOffer(int teamID);
};

}  // namespace brv
