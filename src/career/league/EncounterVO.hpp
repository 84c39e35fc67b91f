#pragma once
// TODO: taken over by the league fixtures; only what the cup pairings need is here. One match
// of a week, built on demand and never saved: a league fixture or a cup pairing.

#include <string>

namespace brv {

struct EncounterVO {
    int team1 = 0;            // home
    int team2 = 0;            // away
    std::string leagueIndex;  // of a league match; empty otherwise
    int cupID = 0;            // of a cup match; 0 otherwise
    int group = 0;            // cup group or pairing key; 0 for league matches
    int myEventTeam = 0;

    bool isLeague() const { return !leagueIndex.empty(); }
    bool isCup() const { return cupID != 0; }
};

}  // namespace brv
