/*
 * Estimates the exp earned over one season of the given league and turns it into a level through
 * the exp curve.
 */
#include "career/player/WCNeedLevel.hpp"

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {

int WCNeedLevel::getLevel(std::string_view leagueIndex) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    if (!league) {
        log::error("no league {} for the national-team level", leagueIndex);
        return ExpUtil::getLevel(0);
    }
    // A league of 38 rounds gives 1064 exp, which lies between the thresholds of level 7 (900) and
    // level 8 (1132), so the result is 7.
    return ExpUtil::getLevel(league->totalRounds * kExpPerRound);
}

}  // namespace brv
