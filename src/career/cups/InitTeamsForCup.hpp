#pragma once
// The entrants of a year's cup and the draw into groups of four. Club cups take the clubs at
// configured places of their leagues (by strength in a career's first year, by the final table
// after that); national cups take the strongest national teams of their zone with a random
// bonus and always bring the player's national team in; the 2018 cup of all nations has a
// fixed list and fixed groups.

#include <memory>

#include "data/career/CupStatusVO.hpp"

namespace brv {

class InitTeamsForCup {
public:
    // A national team of at least this ability is a seed of the national draw.
    static constexpr float kSeedAbility = 90.0f;

    // Fills the running club cup with that id; null when it is not running.
    static std::shared_ptr<CupStatusVO> setTeamsForLeague(int cupDex);
    // Fills the running national cup with that id; null when it is not running.
    static std::shared_ptr<CupStatusVO> setTeamsForNational(int cupID, bool forceMyTeamIn);
    // Deals the entrants into the groups; avoidSeed (national cups) spreads the seeds first.
    static void setTeamGroupForGroupStage(CupStatusVO& cvo, bool avoidSeed);

private:
    static bool is2018WC(const CupStatusVO& cvo);
    static bool isSeedTeam(int teamID);
    static std::shared_ptr<TeamStatusVO> freshRecord(int team, int cupID);
    static void bringMyNationalTeamIn(CupStatusVO& cvo);
    static void fillNationalByStrength(CupStatusVO& cvo);
};

}  // namespace brv
