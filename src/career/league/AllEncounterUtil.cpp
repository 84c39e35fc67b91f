/*
 * Settles a team's match by precedence: its own due cup round, then, for the player's club when
 * asked, that of his national team, and last the league fixture. Both cup steps go through
 * dueCupMatch, which walks the cups of the current career. Without a career no cup is found, and
 * the league query returns nothing either.
 */
#include "career/league/AllEncounterUtil.hpp"

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {

std::optional<EncounterVO> AllEncounterUtil::dueCupMatch(int team, int leagueRound) {
    auto career = CookieForLeague::currentLeagueData();
    if (!career) return std::nullopt;
    for (const auto& cup : career->cupStatus) {
        const CupVO* cvo = CupConfProxy::instance().getCupVO(cup->cupID);
        if (!cvo) continue;
        const int c = CupSimulator::getCupRoundByLeagueRound(leagueRound, *cvo);
        // The cup must stand at the round this week maps to: if the week maps to round 3 and the
        // cup is still at round 2, it is passed over.
        if (c == 0 || c != cup->round) continue;
        if (auto evo = CupEncounterUtil::getEncounterVO(team, c, *cup)) return evo;
    }
    return std::nullopt;
}

std::optional<EncounterVO> AllEncounterUtil::getEncounterVO(int team, int leagueRound,
                                                            const std::string& leagueIndex,
                                                            bool checkMyNationalTeam) {
    if (auto evo = dueCupMatch(team, leagueRound)) return evo;
    auto career = CookieForLeague::currentLeagueData();
    if (career && team == career->myTeam && career->myNationalTeam != 0 && checkMyNationalTeam)
        if (auto evo = dueCupMatch(career->myNationalTeam, leagueRound)) return evo;
    return LeagueEncounterUtil::getEncounterVO(team, leagueRound, leagueIndex);
}

}  // namespace brv
