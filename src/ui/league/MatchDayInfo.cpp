/*
 * Turns an encounter or a team number into the texts and picture path of the after-match screens;
 * title takes its round from playedRound, so a league counter at 13 names round 12.
 */
#include "ui/league/MatchDayInfo.hpp"

#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/NationNames.hpp"

namespace brv {

int MatchDayInfo::playedRound(const EncounterVO& evo) {
    if (evo.isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo.cupID);
        return cup ? cup->round - 1 : 0;
    }
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->round - 1 : 0;
}

std::string MatchDayInfo::title(const EncounterVO& evo) { return evo.getName(playedRound(evo)); }

std::string MatchDayInfo::teamName(int team) { return NationNames::ofTeam(team); }

std::string MatchDayInfo::crest(int team) { return "crests/" + std::to_string(team); }

}  // namespace brv
