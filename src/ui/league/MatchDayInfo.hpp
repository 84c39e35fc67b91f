#pragma once
// The match just played, as the screens after it name it. The round end has already moved the
// counters on, so the round just played is the league week, or the cup's round, minus one.

#include <string>

#include "career/league/EncounterVO.hpp"

namespace brv {

class MatchDayInfo {
public:
    // The league week or cup round of the encounter just played; 0 without a career or cup.
    static int playedRound(const EncounterVO& evo);
    // "Round 12 - <league>", or the cup's name with the round's name.
    static std::string title(const EncounterVO& evo);
    // The team's short name; empty for an unknown team.
    static std::string teamName(int team);
    // The team's crest picture.
    static std::string crest(int team);
};

}  // namespace brv
