/*
 * Moves a career on by one step: a routine waits a frame, then runStep chooses between the
 * player's league match, his cup match, a due cup round without his side and a round without a
 * match for him. Each branch reports its end through done(), either directly or from the callback
 * of the round handling it started. The helpers read the current career without a null check, so
 * runStep makes sure that one is loaded before it uses them.
 */
#include "debug/skip/SkipMatchComp.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "engine/core/Random.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

namespace {

// Call only while a career is loaded. It looks the career up again each time, so a callback sees
// the state after the step.
LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

// Both parts are needed: with the leagues finished but a cup still running, steps go on.
bool allOver() { return career().isAllSeasonEnd() && CupSimulator::isAllCupEnd(); }

// The player's side in a cup: his national team in a national cup, else his club.
int mySideIn(const CupStatusVO& cup) {
    // A cup without a table entry counts as a club cup.
    const CupVO* info = cup.info();
    return info && info->isNationalMatch ? career().myNationalTeam : career().myTeam;
}

}  // namespace

// Looks at the moment of the call only: a step that still waits for its frame does not count as
// busy.
bool SkipMatchComp::busy() {
    return HandleEndOfLeagueRoundThread::instance() || HandleEndOfCupRoundThread::instance() ||
           StageLoading::instance() || SkipNoMeRound::instance();
}

bool SkipMatchComp::simNextMatch(Action callBack) {
    if (busy()) return false;
    _callBack = std::move(callBack);
    startRoutine(skipStep());
    return true;
}

// Draws of 1 and 0 give 4:0 with the club at home and 1:3 away. The club's least, 3, beats the
// other side's most, 1, so there is no draw.
void SkipMatchComp::forceLeagueScore(bool clubAtHome, int& team1Goals, int& team2Goals) {
    team1Goals = Random::between(0, 1);
    team2Goals = Random::between(0, 1);
    (clubAtHome ? team1Goals : team2Goals) += kLeagueMargin;
}

// The last two draws decide: 2 for his side and 1 for the other give 2:1 at home and 1:2 away. His
// least is above the other's most, so the tie has a winner.
void SkipMatchComp::forceCupScore(bool mineAtHome, int& team1Goals, int& team2Goals) {
    // The first draw is overwritten at once; it is drawn all the same so that a seed gives the
    // same sequence of numbers as any other run of the skipper.
    team1Goals = Random::between(0, 3);
    team2Goals = Random::between(0, 3);
    (mineAtHome ? team1Goals : team2Goals) = Random::between(2, 3);
    (mineAtHome ? team2Goals : team1Goals) = Random::between(0, 1);
}

Routine SkipMatchComp::skipStep() {
    // The wait lets simNextMatch return before the callback can run, and a callback that asks for
    // another step gets it a frame later instead of nesting inside this one.
    co_await nextFrame();
    runStep();
}

void SkipMatchComp::runStep() {
    if (!CookieForLeague::currentLeagueData()) {
        log::error("skipping a match without a loaded career");
        done();
        return;
    }
    if (allOver()) {
        log::info("All season done");
        done();
        return;
    }
    LeagueStatusVO& vo = career();
    const int round = vo.round;
    auto myStatus = vo.myTeamStatus();
    // Without a status entry for the club, the league index kept in the career is used.
    const std::string leagueIndex = myStatus ? myStatus->leagueIndex : vo.myLeagueIndex;
    std::optional<EncounterVO> match =
        AllEncounterUtil::getEncounterVO(vo.myTeam, round, leagueIndex, true);
    if (!match) {
        log::info("Skiping no me round {}", round);
        // The component may be gone when the skipper calls back, so the callback holds a handle
        // and does nothing then.
        Handle<SkipMatchComp> self(this);
        const bool started = SkipNoMeRound::create([self] {
                                 if (!self) return;
                                 log::info("skiped to round {}", career().round);
                                 self->done();
                             }) != nullptr;
        // Refused (logged) when a skip was started in the frame this step waited: the caller
        // still hears that this step is over, so it can ask again.
        if (!started) done();
        return;
    }
    std::shared_ptr<CupStatusVO> dueCup = CupEncounterUtil::getNextCup(round);
    // His match is played when no cup is due, when it belongs to the due cup, or when his side has
    // a fixture in that cup's current round. Otherwise, say a league match while a cup he is not
    // in is due, that cup round is closed first and his match is left for a later step.
    const bool playMine = !dueCup || match->cupID == dueCup->cupID ||
                          CupEncounterUtil::getEncounterVO(CupSimulator::getMyTeamByCup(*dueCup),
                                                           dueCup->round, *dueCup);
    if (!playMine) {
        skipCupWithoutMe(*dueCup);
        return;
    }
    // A cup match whose cup has no status ends the step with an error and books nothing.
    if (match->isCup()) {
        std::shared_ptr<CupStatusVO> cup = CupSimulator::getCupStatusVO(match->cupID);
        if (cup) {
            playCup(*match, *cup);
            return;
        }
        log::error("cup {} of the player's match is not running", match->cupID);
        done();
        return;
    }
    playLeague(*match, round);
}

void SkipMatchComp::playLeague(const EncounterVO& match, int round) {
    // The quick result serves as the base; its score and the player's figures are replaced before
    // it is booked.
    MatchResult result = QuickSimulateMatchUtil::getResult(match.team1, match.team2, true, false);
    const bool clubAtHome = match.team1 == career().myTeam;
    forceLeagueScore(clubAtHome, result.team1Goals, result.team2Goals);
    result.playerAssist = Random::between(0, 1);
    result.playerGoals = Random::between(0, 1);
    Handle<SkipMatchComp> self(this);
    // The step is over only when the round handling calls back, so done() belongs in the callback
    // and not after this call.
    HandleEndOfLeagueRoundThread::run(
        result, round,
        [self] {
            log::info("Round end {}  <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<", career().round - 1);
            if (self) self->done();
        },
        false, true);
}

void SkipMatchComp::playCup(const EncounterVO& match, CupStatusVO& cup) {
    log::info("+++++++++++++++++++++++cup {} {} v {}      round:{}    {}", cup.cupID, match.team1,
              match.team2, cup.round, CupSimulator::getRoundName(cup, cup.round, false));
    const int mySide = mySideIn(cup);
    MatchResult result;
    result.team1 = match.team1;
    result.team2 = match.team2;
    forceCupScore(match.team1 == mySide, result.team1Goals, result.team2Goals);
    result.playerAssist = Random::between(0, 1);
    result.playerGoals = Random::between(0, 1);
    // Kept before the cup is handed on by reference, so the other teams are simulated for the
    // round just played even if handling his result changes cup.round.
    const int cupRound = cup.round;
    // His result goes in first, then those of the other teams, and only then is the round closed.
    CupSimulator::handleMyResult(&result, cup);
    CupSimulator::handleRestTeamsResults(cupRound, cup.cupID);
    CupSimulator::handleEndOfRound(cup, false);
    if (CupSimulator::isCupEndForTeam(mySide, cup.cupID)) {
        const CupVO* info = cup.info();
        log::info("****** my cup {} is end", info ? info->name : std::to_string(cup.cupID));
    }
    done();
}

// Completes the step without touching the player's own match.
void SkipMatchComp::skipCupWithoutMe(CupStatusVO& cup) {
    log::info("!!!!!!!!!!!!!!!!!!!!!!!+++++++++++++++++++++skip no user cup {}    round:{}",
              cup.cupID, cup.round);
    CupSimulator::handleRestTeamsResults(cup.round, cup.cupID);
    CupSimulator::handleEndOfRound(cup, true);
    done();
}

// Calls the callback of the latest request, which stays stored afterwards; an empty one is
// skipped.
void SkipMatchComp::done() {
    // The callback may ask for the next step, which replaces _callBack: call a copy.
    Action call = _callBack;
    if (call) call();
}

}  // namespace brv
