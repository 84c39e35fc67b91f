#pragma once
// The player's league week of a loaded career played as the match leaves it: his side wins by
// one goal more than he scores, and the round end books it and every other fixture of the week
// before the call returns.

#include <chrono>
#include <thread>

#include "career/league/AllEncounterUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"

namespace brv::test {

inline MatchResult playLeagueWeek(Engine& engine, int goals, int assists) {
    LeagueStatusVO& vo = *CookieForLeague::currentLeagueData();
    auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
    MatchResult r;
    if (!evo) return r;
    LeagueSession::instance().setEvo(evo);
    r.team1 = evo->team1;
    r.team2 = evo->team2;
    bool home = evo->team1 == vo.myTeam;
    (home ? r.team1Goals : r.team2Goals) = goals + 1;
    r.playerGoals = goals;
    r.playerAssist = assists;
    HandleEndOfLeagueRoundThread::run(r, vo.round, nullptr, false, false);
    // The worker's thread needs real time, however fast frames are stepped.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (HandleEndOfLeagueRoundThread::instance() && std::chrono::steady_clock::now() < until) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r;
}

}  // namespace brv::test
