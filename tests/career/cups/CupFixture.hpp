#pragma once
// A hand-made running cup of a shipped format, its entrants numbered 1..n and dealt into
// groups in draw order, inside a small career, with helpers to book matches into it.

#include <memory>

#include "career/cups/CupSimulator.hpp"
#include "career/cups/InitTeamsForCup.hpp"
#include "career/cups/UpdateCupStatusCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv::test {

// Shipped cups by format.
inline constexpr int kOneLeg32 = 6;
inline constexpr int kTwoLeg32 = 5;
inline constexpr int kOneLeg16Third = 1;
inline constexpr int kOneLeg16 = 8;

inline std::shared_ptr<CupStatusVO> handMadeCup(int cupID, int myTeam = 0) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->myTeam = myTeam;
    auto cup = std::make_shared<CupStatusVO>();
    cup->cupID = cupID;
    for (int id = 1; id <= cup->info()->maxTeams; ++id) {
        auto record = std::make_shared<TeamStatusVO>();
        record->id = id;
        record->cupID = cupID;
        cup->teamsStatus.push_back(record);
    }
    InitTeamsForCup::setTeamGroupForGroupStage(*cup, false);
    career->cupStatus.push_back(cup);
    CookieForLeague::setCurrentLeagueData(career);
    return cup;
}

// Books home - away at the cup's current round.
inline void book(CupStatusVO& cup, int home, int away, int homeGoals, int awayGoals) {
    MatchResult r;
    r.team1 = home;
    r.team2 = away;
    r.team1Goals = homeGoals;
    r.team2Goals = awayGoals;
    UpdateCupStatusCommand().excute(r, cup);
}

}  // namespace brv::test
