/*
 * Answers who the player's side is and what the match is called by the kind of match. The event is
 * tested first and the league next; whatever remains is handled as a cup match, so a record with
 * neither an event nor a league index goes down the cup path.
 */
#include "career/league/EncounterVO.hpp"

#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"

namespace brv {

int EncounterVO::myTeam() const {
    if (isEvent()) return myEventTeam;
    if (!isLeague()) {
        auto cup = CupSimulator::getCupStatusVO(cupID);
        // 0 stands for no side, here when the cup has no status and below when there is no career.
        return cup ? CupSimulator::getMyTeamByCup(*cup) : 0;
    }
    auto career = CookieForLeague::currentLeagueData();
    return career ? career->myTeam : 0;
}

std::string EncounterVO::getName(int round) const {
    if (isEvent()) return eventVO->name;
    if (!isLeague()) {
        const CupVO* cup = CupConfProxy::instance().getCupVO(cupID);
        auto status = CupSimulator::getCupStatusVO(cupID);
        std::string name = cup ? cup->name : std::string();
        if (status) name += " " + CupSimulator::getRoundName(*status, round, false);
        return name;
    }
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    // A league the table lacks is shown by its index.
    return LM::getText("roundInfo_", round, league ? league->name : leagueIndex);
}

}  // namespace brv
