#pragma once
// The match a team plays in a league week. A due cup round comes first: its match is played
// and the league fixture of that week waits for a later week.

#include <optional>
#include <string>

#include "career/league/EncounterVO.hpp"

namespace brv {

class AllEncounterUtil {
public:
    // The cup match of team in week leagueRound, else (for the player's club, when asked)
    // the cup match of the player's national team, else the league fixture; nothing when the
    // team plays none that week.
    static std::optional<EncounterVO> getEncounterVO(int team, int leagueRound,
                                                     const std::string& leagueIndex,
                                                     bool checkMyNationalTeam);

private:
    static std::optional<EncounterVO> dueCupMatch(int team, int leagueRound);
};

}  // namespace brv
