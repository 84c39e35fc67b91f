#pragma once
// One configured league: a division of a nation, with its size, season length and the
// promotion and relegation links to the divisions above and below.

#include <string>

namespace brv {

struct LeagueVO {
    int nationID = 0;             // the number before the first "_" of index
    std::string index;            // "nationId_division", division 1 = the top one
    int upTeamNum = 3;            // teams promoted
    int downTeamNum = 3;          // teams relegated
    int teamNum = 0;              // teams in the league
    std::string downLeagueIndex;  // the league below; its own index when there is none
    std::string upLeagueIndex;    // the league above; its own index when there is none
    int totalRounds = 0;          // league rounds a season
    int difficulty = 0;           // 1..3: 3 = top division of its nation, 1 = bottom one
    std::string name;
    int counterNum = 2;  // times each pair of teams meets a season
};

}  // namespace brv
