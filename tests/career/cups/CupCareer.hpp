#pragma once
// A career in the shipped world for the cup rules: every league filled from the team table,
// the player at a chosen club and, when asked, with his national team; the helpers play a cup
// through the same steps as the round ends, the player's own match included.

#include <gtest/gtest.h>

#include <memory>

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv::test {

inline std::shared_ptr<LeagueStatusVO> shippedWorldCareer(int myTeam, int myNationalTeam,
                                                          int season = 1) {
    // Quick results read a table drawn from the seeded generator: draw it now, after the seed.
    QuickSimulateMatchUtil::initRandom();
    auto career = std::make_shared<LeagueStatusVO>();
    career->myPlayerName = "Ada Quist";
    career->myTeam = myTeam;
    career->myNationalTeam = myNationalTeam;
    career->season = season;
    auto me = TeamsConfigProxy::instance().getTeamVOByID(myTeam);
    career->myLeagueIndex = me ? me->initLeagueIndex : "";
    career->myNation = me ? me->nationID : 0;
    WorldSimulator::initTeamStatus(*career);
    CookieForLeague::setCurrentLeagueData(career);
    return career;
}

// The player's match of the round: a quick result, and where the round must produce a winner
// and the tie is level, an extra-time goal for the home side.
inline void playMyMatch(CupStatusVO& cup) {
    const int mySide = CupSimulator::getMyTeamByCup(cup);
    std::optional<EncounterVO> evo = CupEncounterUtil::getEncounterVO(mySide, cup.round, cup);
    if (!evo) return;
    MatchResult result = QuickSimulateMatchUtil::getResult(evo->team1, evo->team2, true, true);
    result.playerGoals = result.team1 == mySide ? result.team1Goals : result.team2Goals;
    if (cup.info()->isMustWinOrLoseRound(cup.round) &&
        CupSimulator::getResultOf2Teams(*evo, result) == 0)
        ++result.team1Goals;
    CupSimulator::handleMyResult(&result, cup);
}

// One cup round as the round end plays it: the player's match, every other, then the close.
inline void playRound(CupStatusVO& cup) {
    playMyMatch(cup);
    CupSimulator::handleRestTeamsResults(cup.round, cup.cupID);
    CupSimulator::handleEndOfRound(cup, false);
}

inline int playThrough(CupStatusVO& cup) {
    int rounds = 0;
    while (!cup.isCupEnd()) {
        playRound(cup);
        ++rounds;
    }
    return rounds;
}

}  // namespace brv::test
