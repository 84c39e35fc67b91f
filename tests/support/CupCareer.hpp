#pragma once
// Cups in a new career of the shipped world (test::HubCareer): a running club cup with the
// player's club drawn into it, and a cup round played as the round end plays it.

#include <memory>

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/tables/league/CupVO.hpp"
#include "support/HubCareer.hpp"

namespace brv::test {

// Plays the cup's current round as the round end does, the player's side winning its match 3-0
// (or losing it 0-3) with the player's assists; the session holds the player's encounter, as
// after his match.
inline void playCupRound(CupStatusVO& cup, bool win, int assists = 0) {
    int side = CupSimulator::getMyTeamByCup(cup);
    auto evo = CupEncounterUtil::getEncounterVO(side, cup.round, cup);
    if (evo) {
        LeagueSession::instance().setEvo(evo);
        MatchResult r;
        r.team1 = evo->team1;
        r.team2 = evo->team2;
        bool home = evo->team1 == side;
        (home == win ? r.team1Goals : r.team2Goals) = 3;
        r.playerGoals = win ? 3 : 0;
        r.playerAssist = assists;
        CupSimulator::handleMyResult(&r, cup);
    }
    CupSimulator::handleRestTeamsResults(cup.round, cup.cupID);
    CupSimulator::handleEndOfRound(cup, false);
}

// A running club cup of single legs with a third-place match (or of two legs), with the player's
// club drawn in the place of its first entrant (a new career qualifies for none); null when the
// year has none.
inline std::shared_ptr<CupStatusVO> clubCup(bool twoLegs = false) {
    LeagueStatusVO& vo = HubCareer::career();
    for (const auto& cup : vo.cupStatus) {
        const CupVO* info = cup ? cup->info() : nullptr;
        if (!info || info->isNationalMatch || info->homeAwayRound != twoLegs) continue;
        if (!twoLegs && !info->have3rdMatch) continue;
        auto& draw = info->maxTeams == 32 ? cup->knokoutTeams32 : cup->knokoutTeams16;
        if (draw.empty() || cup->teamsStatus.empty()) continue;
        int replaced = draw.front().team;
        for (auto& entry : draw)
            if (entry.team == replaced) entry.team = vo.myTeam;
        for (auto& team : cup->teamsStatus)
            if (team->id == replaced) team->id = vo.myTeam;
        return cup;
    }
    return nullptr;
}

}  // namespace brv::test
