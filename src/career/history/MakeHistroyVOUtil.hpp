#pragma once
// Builds the season record of a career as it stands: its league matches, final places among
// the table, scorers and assisters, and one record per cup the player's side took part in.
// Used at the season end and, for the running season, by the career totals.

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/HistroyVO.hpp"

namespace brv {

class MakeHistroyVOUtil {
public:
    // The standings are those of the current career (CookieForLeague), which statusVO is
    // expected to be.
    static HistroyVO make(const LeagueStatusVO& statusVO);

private:
    static void addCups(const LeagueStatusVO& statusVO, HistroyVO& vo);
};

}  // namespace brv
