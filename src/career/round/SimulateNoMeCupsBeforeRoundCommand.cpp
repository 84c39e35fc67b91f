/*
 * Finds the cup rounds that fall in the career's current week and closes those in which the
 * player's side has no pairing. excute runs this over the whole career, while the three static
 * steps are also used one by one by SkipNoMeRound. They expect the order dueRound, playsIn,
 * closeWithoutMe, each working with the round number that dueRound returned.
 */
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {

int SimulateNoMeCupsBeforeRoundCommand::dueRound(const CupStatusVO& cup) {
    auto career = CookieForLeague::currentLeagueData();
    const CupVO* cvo = CupConfProxy::instance().getCupVO(cup.cupID);
    if (!career || !cvo) return 0;
    const int c = CupSimulator::getCupRoundByLeagueRound(career->round, *cvo);
    // The week's cup round must also be the one the cup stands at. If the week maps to round 3 and
    // the cup is at 3, the result is 3; a cup already at 4 gives 0, so round 3 is not played
    // twice.
    return c != 0 && c == cup.round ? c : 0;
}

bool SimulateNoMeCupsBeforeRoundCommand::playsIn(const CupStatusVO& cup, int cupRound) {
    const int me = CupSimulator::getMyTeamByCup(cup);
    for (const auto& evo : CupEncounterUtil::getEncounterList(cupRound, cup))
        if (evo.hasTeam(me)) return true;
    return false;
}

void SimulateNoMeCupsBeforeRoundCommand::closeWithoutMe(CupStatusVO& cup, int cupRound) {
    // The open pairings need their results before the round can be closed on them.
    CupSimulator::handleRestTeamsResults(cupRound, cup.cupID);
    CupSimulator::handleEndOfRound(cup, false);
}

void SimulateNoMeCupsBeforeRoundCommand::excute(bool saveNow) {
    auto career = CookieForLeague::currentLeagueData();
    if (!career) return;
    bool changed = false;
    // A copy of the list: closing a round may change the cups of the career.
    const auto cups = career->cupStatus;
    for (const auto& cup : cups) {
        const int c = dueRound(*cup);
        if (c == 0 || playsIn(*cup, c)) continue;
        closeWithoutMe(*cup, c);
        changed = true;
    }
    // One save covers all the cups closed above.
    if (changed && saveNow) CookieForLeague::saveCurrentLeague();
}

}  // namespace brv
