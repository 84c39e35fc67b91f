#pragma once
// Nation names as the player reads them: the text table's "nation_<id>" entry in the current
// language, or the configured English name where the table has none. The tables keep their
// English names, which stored careers and the rest of the code compare.

#include <string>

namespace brv {

struct NationVO;
struct TeamVO;

class NationNames {
public:
    // The text table's key of a nation's name.
    static std::string key(int nationId);
    static std::string of(const NationVO& nation);
    // A team's name on screen: a club's as configured, a national team's its nation's name.
    static std::string ofTeam(const TeamVO& team);
    // The same by team id; "" for an id no team has.
    static std::string ofTeam(int teamId);
};

}  // namespace brv
