#pragma once
// One match of a league week: a league fixture, a cup pairing or a downloaded event match.
// Built on demand by the fixture queries and never saved; the session holds the one being
// played.

#include <memory>
#include <string>

#include "career/league/EventVO.hpp"

namespace brv {

struct EncounterVO {
    int team1 = 0;                           // home
    int team2 = 0;                           // away
    std::string leagueIndex;                 // of a league fixture; empty otherwise
    int cupID = 0;                           // of a cup match; 0 otherwise
    int group = 0;                           // cup group or pairing key; 0 for league fixtures
    std::shared_ptr<const EventVO> eventVO;  // of an event match
    int myEventTeam = 0;                     // the player's side in an event match

    bool isLeague() const { return !leagueIndex.empty(); }
    bool isCup() const { return cupID != 0; }
    bool isEvent() const { return eventVO != nullptr; }
    bool hasTeam(int team) const { return team1 == team || team2 == team; }
    // The player's side: the event side, the side the player plays for in the cup (his
    // national team in a national cup), else his club.
    int myTeam() const;
    // "Round 12 - <league>" for a league fixture (round is the league week), the cup's name and
    // the cup round's name for a cup match, the event's name for an event match.
    std::string getName(int round) const;
};

}  // namespace brv
