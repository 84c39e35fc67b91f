/*
 * Builds a career in strict order: the league, the current slot, the national team, the cups and
 * last the quick-result numbers.
 */
#include "debug/scenes/TestCareer.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForLeague.hpp"

namespace brv {

bool TestCareer::create(int team, int nation, std::optional<int> nationalTeam) {
    if (!WorldSimulator::initLeague(kSlot, team, nation, kPlayerName)) {
        log::error("the test career of team {} and nation {} could not be made", team, nation);
        return false;
    }
    // The slot must be current first, because the next line dereferences the current career
    // without a check.
    CookieForLeague::setCurrentLeauge(kSlot);
    if (nationalTeam) CookieForLeague::currentLeagueData()->myNationalTeam = *nationalTeam;
    CupSimulator::initCup();
    QuickSimulateMatchUtil::initRandom();
    return true;
}

}  // namespace brv
