#pragma once
// One kind of generated attempt for the automatic kick player: where its level comes from, how
// the shot is aimed and how strong a keeper it meets. A run cycles through a list of these, so a
// new situation to cover is one more entry.

#include <string>
#include <vector>

#include "data/match/KickType.hpp"

namespace brv {

enum class KickLevelSource { League, Academy };
// Aimed: toward a corner of the goal away from the keeper, with a measured power and a clean
// contact. Random: any direction, power and contact point.
enum class KickAimPolicy { Aimed, Random };
// The opponent of the running career match whose ability the keeper's strength is read from:
// the weakest or the strongest club of the tables. Academy levels have their own keeper.
enum class KeeperStrength { Weak, Strong, Academy };

struct KickPlayCase {
    KickLevelSource source = KickLevelSource::League;
    KickType kind = KickType::NORMAL;  // of a league level
    int academyLevel = 1;              // of an academy level
    KickAimPolicy policy = KickAimPolicy::Aimed;
    KeeperStrength keeper = KeeperStrength::Weak;
    int season = 2;  // of the career the league level is generated for
    int round = 12;

    std::string kindName() const;
    static const char* policyName(KickAimPolicy policy);
    static const char* keeperName(KeeperStrength keeper);

    // The shot kinds of league chances and a spread of academy levels, each with both policies
    // against a weak and a strong keeper, over two points of a career.
    static std::vector<KickPlayCase> standardSet();
};

}  // namespace brv
