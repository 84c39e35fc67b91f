/*
 * Runs a one-shot timing as a routine: the career is created first, because the simulation
 * dereferences the current league data without a check, and the component finishes once the time
 * is logged.
 */
#include "debug/scenes/TestQuickSim.hpp"

#include <chrono>
#include <stdexcept>

#include "base/log/Log.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/UpdateLeagueStatusCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "debug/scenes/TestCareer.hpp"

namespace brv {

namespace {
constexpr int kFirstRound = 1;
}

void TestQuickSim::start() {
    if (TestCareer::create(kTeam, kNation, kNationalTeam)) startRoutine(simulateLater());
}

Routine TestQuickSim::simulateLater() {
    co_await seconds(kDelaySeconds);
    log::info("{}", simulateFirstRound());
    finish();
}

double TestQuickSim::simulateFirstRound() {
    // A steady clock keeps changes of the system time out of the figure, which covers finding the
    // fixtures as well as booking them.
    const auto begin = std::chrono::steady_clock::now();
    LeagueStatusVO& vo = *CookieForLeague::currentLeagueData();
    UpdateLeagueStatusCommand book;
    for (const auto& entry : vo.teamsStatus) {
        for (const EncounterVO& e :
             LeagueEncounterUtil::getEncounterList(kFirstRound, entry.first)) {
            if (e.hasTeam(vo.myTeam)) continue;
            // A fixture rejected with invalid_argument is logged and left unbooked, and the loop
            // goes on with the next; other exceptions end the run.
            try {
                book.excute(QuickSimulateMatchUtil::getResult(e.team1, e.team2, true, false), vo);
            } catch (const std::invalid_argument& error) {
                log::error("fixture {} - {} of league {}: {}", e.team1, e.team2, entry.first,
                           error.what());
            }
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace brv
