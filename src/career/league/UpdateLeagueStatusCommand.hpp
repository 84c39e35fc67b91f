#pragma once
// Books one league result into both teams' season records: results, goals, matches played,
// the computer players' goals and assists, and one score line each stamped with the career's
// current week (the worker books before the week moves on).

#include "data/career/LeagueStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class UpdateLeagueStatusCommand {
public:
    // Throws std::invalid_argument when the two teams are not both listed in the home team's
    // league: the round-end worker reports that as a failure of the round.
    void excute(const MatchResult& result, LeagueStatusVO& vo);

private:
    static void book(TeamStatusVO& team, bool isHome, const MatchResult& r, int round);
};

}  // namespace brv
