#pragma once
// One configured cup, club or national, and the shape of each of its rounds. Four formats are
// played, all with groups of four: 32 teams in one leg with a third-place match (8 rounds), 32
// teams in two legs without one (13), 16 teams in one leg with (7) or without (6) one.

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/league/CupTeamInfoVO.hpp"

namespace brv {

struct CupVO {
    int id = 0;
    std::string name;
    int maxTeams = 32;           // entrants: 32 or 16
    int teamNumPerGroup = 4;     // fixed, never read from the table
    bool homeAwayRound = false;  // groups and ties (not the final) in two legs
    bool isNationalMatch = false;
    int intervalYear = 1;  // runs every this many years
    int startYear = 0;     // first calendar year it runs in
    int difficulty = 0;    // weight in statistics and market value
    int zone = 0;          // national cups: the zone of the nations taking part, 0 = all
    bool have3rdMatch = false;
    int awardGems = 0;                 // gems mailed when the player's team wins it
    std::vector<CupTeamInfoVO> teams;  // club cups: which league places qualify
    std::vector<int> roundsArr;        // the league week of each cup round

    int totalRounds() const;
    int totalRoundsInGroupStage() const { return homeAwayRound ? 6 : 3; }
    int groupNumInGroupStage() const { return maxTeams / teamNumPerGroup; }
    // Teams still playing in that cup round (1 once the cup is over).
    int getTeamNumInRound(int round) const;
    bool isCupEnd(int round) const { return getTeamNumInRound(round) < 2; }
    // Whether that round must produce a winner: knockout rounds, second legs and the final.
    bool isMustWinOrLoseRound(int round) const;
    // The cup of all nations.
    bool isWC() const { return isNationalMatch && zone == 0; }
    // The league week of the cup's last round; 0 for a cup without weeks.
    int maxLeagueRound() const { return roundsArr.empty() ? 0 : roundsArr.back(); }
    // Whether the club at that place of that league qualifies, by the league's first entry.
    bool canJoin(std::string_view leagueIndex, int order) const;
    // The first entry for that league, or null.
    const CupTeamInfoVO* entryFor(std::string_view leagueIndex) const;
};

}  // namespace brv
