/*
 * Adds counters from the career, clock, match and session into one integer and registers that
 * function as Randomor's state source. A service that is not running adds nothing, so the sum also
 * works outside a match.
 */
#include "kick/session/KickRandomState.hpp"

#include "base/random/Randomor.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

std::optional<int> KickRandomState::sum() {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career) return std::nullopt;
    // Round 4, 38 total weeks, 6 goals and 2 assists give 50; a match at minute 30 with 5 past
    // events raises that to 85.
    int total =
        career->round + career->totalWeeks + career->playerGoals() + career->playerAssists();
    if (const GMTTimer* clock = GMTTimer::instance()) total += clock->localStartTimeMinutes();
    if (LeagueSession::hasInstance())
        if (const auto& evo = LeagueSession::instance().evo())
            total += evo->myTeam() + LeagueSession::instance().randomValue();
    if (const MatchSimulator* match = MatchSimulator::instance())
        total += match->currentFullTime() + static_cast<int>(match->passedEventList.size());
    if (GameSession::mode == GameMode::ACADEMY) total += GameSession::level();
    return total;
}

void KickRandomState::install() { Randomor::setStateSource(&KickRandomState::sum); }

}  // namespace brv
