#pragma once
// One row of a team's schedule: a played or coming league or cup match. Built on demand.

#include <string>

namespace brv {

struct ScheduleVO {
    int round = 0;  // the league week of the match
    int team1 = 0;  // home
    int team2 = 0;  // away
    int team1Goals = 0;
    int team2Goals = 0;
    bool isDone = false;      // played
    int cupRound = 0;         // cup rows
    std::string leagueIndex;  // league rows
    int cupID = 0;            // cup rows

    bool isLeague() const { return !leagueIndex.empty(); }
};

}  // namespace brv
