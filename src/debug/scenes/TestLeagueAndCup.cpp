/*
 * Plays a career week by week through the same simulators and round-end workers for league and
 * cup. manualSkip is the centre: it looks up the club's match of the week, forces a win and passes
 * it to playLeague or playCup, or starts the round skipper and comes back a frame after that is
 * done. The state lies in the current career and the league session, not in this component. The
 * workers report through callbacks, so a new week must not begin while one is still busy.
 */
#include "debug/scenes/TestLeagueAndCup.hpp"

#include <fmt/format.h>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "debug/scenes/TestCareer.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"

namespace brv {

namespace {

// Dereferences without a check, so callers must first make sure that a career is loaded.
LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

// The career's week, or 0 once no career is loaded.
int week() {
    // The round-end callback uses this instead of career(), since the career may be gone by the
    // time it runs.
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? vo->round : 0;
}

std::string myLeague() {
    auto status = career().myTeamStatus();
    // Falls back to the league index stored in the career when the club has no status entry.
    return status ? status->leagueIndex : career().myLeagueIndex;
}

std::string scoreSuffix(bool done, int goals1, int goals2) {
    return done ? fmt::format("     {}:{}", goals1, goals2) : std::string();
}

}  // namespace

void TestLeagueAndCup::start() {
    _skiper = gameObject().getComponent<SkipMatchComp>();
    // A missing skipper does not stop the test: the M key then does nothing and the manual week
    // still works.
    if (!_skiper) log::error("the league and cup test needs a match skipper on its object");
    if (TestCareer::create(kTeam, kNation)) finish();
}

void TestLeagueAndCup::update() {
    if (!CookieForLeague::currentLeagueData()) return;
    const Input& input = engine().input();
    if (input.keyPressed(Key::N)) manualSkip();
    if (input.keyPressed(Key::M) && _skiper) _skiper->simNextMatch(nullptr);
    if (input.keyPressed(Key::S)) showLastRound();
}

bool TestLeagueAndCup::allOver() {
    // All three must hold: the club's own season, the cups and the seasons of the whole career.
    return WorldSimulator::isMySeasonEnd() && CupSimulator::isAllCupEnd() &&
           career().isAllSeasonEnd();
}

void TestLeagueAndCup::manualSkip() {
    if (!CookieForLeague::currentLeagueData()) {
        log::warn("the league and cup test has no career to play");
        return;
    }
    // A second press while a week is still being closed would start a second worker.
    if (SkipMatchComp::busy()) {
        log::warn("the last week is still being closed");
        return;
    }
    SimulateNoMeCupsBeforeRoundCommand().excute(false);
    const int round = career().round;
    log::info("start round {}", round);
    // Being over does not end the press by itself. It matters only when no match is found below; a
    // match that is found is still played.
    const bool over = allOver();
    if (over) log::info("all end");
    std::optional<EncounterVO> match =
        AllEncounterUtil::getEncounterVO(career().myTeam, round, myLeague(), true);
    if (!match) {
        // Past the last week there is nothing left to skip to: skipping again would never end.
        if (over) return;
        log::info("start to skip ");
        // The skipper may outlive this component, so its callback holds a handle and does nothing
        // once the component has gone. While it lives, the cycle of skip, next frame and
        // manualSkip repeats until a match turns up or everything is over.
        Handle<TestLeagueAndCup> self(this);
        SkipNoMeRound::create([self] {
            if (self) self->startRoutine(self->manualSkipNextFrame());
        });
        return;
    }
    // The session gets the match before its result is made and handed to a round-end worker.
    LeagueSession::instance().setEvo(*match);
    const MatchResult result = forcedWin(*match);
    if (match->isCup())
        playCup(result, match->cupID);
    else
        playLeague(result, round);
}

// The skipper calls back before it has gone; the week goes on once it has.
Routine TestLeagueAndCup::manualSkipNextFrame() {
    co_await nextFrame();
    manualSkip();
}

MatchResult TestLeagueAndCup::forcedWin(const EncounterVO& match) {
    MatchResult result = QuickSimulateMatchUtil::getResult(match.team1, match.team2, true, false);
    // The goals are overwritten on the side where the club plays. At home the result may become
    // 3:1, away 1:3; since the club gets at least 2 and the opponent at most 1, a draw cannot
    // occur.
    const bool mineAtHome = match.team1 == match.myTeam();
    (mineAtHome ? result.team1Goals : result.team2Goals) = Random::between(2, 4);
    (mineAtHome ? result.team2Goals : result.team1Goals) = Random::between(0, 1);
    return result;
}

void TestLeagueAndCup::playLeague(const MatchResult& result, int round) {
    HandleEndOfLeagueRoundThread::run(
        result, round, [] { log::info("league round end {}", week()); }, false, false);
}

void TestLeagueAndCup::playCup(const MatchResult& result, int cupID) {
    std::shared_ptr<CupStatusVO> cup = CupSimulator::getCupStatusVO(cupID);
    if (!cup) {
        log::error("cup {} of the player's match is not running", cupID);
        return;
    }
    // The callback holds the shared pointer, so the cup outlives the worker's run even if the
    // career drops it. It reads the round when it is called, so the number logged can differ from
    // the round passed in here.
    HandleEndOfCupRoundThread::run(
        result, cupID, cup->round, [cup] { log::info("cup round end {}", cup->round); }, false,
        false);
}

void TestLeagueAndCup::showLastRound() {
    // Looks one week back: with the career in round 5, the pairings and results of round 4 are
    // listed.
    const int round = career().round - 1;
    const std::string league = myLeague();
    for (const EncounterVO& e : LeagueEncounterUtil::getEncounterList(round, league))
        log::info("{} ------ {}", e.team1, e.team2);
    log::info("-------------------------------------------------");
    for (const MatchResult& r : WorldSimulator::getMatchResults(round, league))
        log::info("{} : {}", r.team1, r.team2);
    for (const ScheduleVO& s : StatisticsUtil::getLeagueTeamSchedule(career().myTeam))
        log::info("{} >>> {} - {}{}", s.round, s.team1, s.team2,
                  scoreSuffix(s.isDone, s.team1Goals, s.team2Goals));
}

}  // namespace brv
