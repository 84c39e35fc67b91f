#pragma once
// League fixtures: which matches a league plays in a week, and which one a team plays. The
// fixture table of a league size is read once (on the main thread) and its further cycles are
// built in memory: the second cycle swaps home and away, the third repeats the first, and so on
// up to the league's counterNum. Queries only read the built table and the career's team lists,
// so the round-end worker's thread may ask once the tables are in.

#include <optional>
#include <string>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/tables/league/EncounterConfVO.hpp"

namespace brv {

class LeagueEncounterUtil {
public:
    // Rounds of the whole season, round r at entry r - 1.
    using SeasonTable = std::vector<EncounterRound>;

    // Builds the league's season table unless it is there already. A league whose table is
    // missing or damaged keeps an empty table (logged) and has no fixtures. Main thread only.
    static void initEncounterConf(const std::string& leagueIndex);
    // The fixtures of round (1-based) with the clubs at the table's positions of the league's
    // current team list; empty past the last round. A position past the end of the list (the
    // list lost a team) is logged and skipped, never indexed.
    static std::vector<EncounterVO> getEncounterList(int round, const std::string& leagueIndex);
    // The first fixture of that round with the team at home or away.
    static std::optional<EncounterVO> getEncounterVO(int team, int round,
                                                     const std::string& leagueIndex);
    // The other team of that fixture; 0 when the team has none.
    static int getOpponentTeam(int team, int round, const std::string& leagueIndex);

    // The season built from the file's rounds: cycles 2..counterNum copy the first
    // teamNum - 1 file rounds, with home and away swapped in the even cycles.
    static SeasonTable buildSeason(const std::vector<EncounterRound>& fileRounds, int teamNum,
                                   int counterNum);
    // Logs "error" for a round of the wrong size and for a position met twice in a round or
    // paired with itself; returns whether it found any.
    static bool checkIsAnyError(const SeasonTable& table, const std::string& leagueIndex);

    // The built table of a league, or null before initEncounterConf.
    static const SeasonTable* seasonTable(const std::string& leagueIndex);
};

}  // namespace brv
