/*
 * Drives a career by itself through a loop of callbacks and timed routines. start() makes the
 * career and calls playNextRound(), which hands the next match to the skipper; the skipper's
 * callback reaches onRoundEnd(), which asks for another round until the league season and the cups
 * are over. Then transfer() fills nextContract and calls onRoundEnd() again, which this time goes
 * to seasonEnd(); after a delay newSeason() re-enters playNextRound(). The current league data
 * carries the state between these steps, and _destroyed is the flag that stops the loop.
 */
#include "debug/autoplay/AutoPlay.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {

// The flags stay set for the rest of the process; only a test's fresh start clears them.
const bool flagsRegistered = GlobalState::add("debug flags", [] {
    GameConfig::IS_DEBUG = false;
    GameConfig::AUTO_PLAY(false);
});

// Dereferences without a test, so onRoundEnd() and newSeason(), the entries from a callback or a
// delay, check currentLeagueData() before they use it.
LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

std::string teamName(int id) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(id);
    return team ? team->name : std::string();
}

// A cup without a table row is shown by its number, so a log line still tells which one it was.
std::string cupName(const CupStatusVO& cup) {
    const CupVO* info = cup.info();
    return info ? info->name : std::to_string(cup.cupID);
}

}  // namespace

void AutoPlay::say(const std::string& text) { log::info("{}{}", kMark, text); }

void AutoPlay::start() {
    GameConfig::IS_DEBUG = true;
    GameConfig::AUTO_PLAY(true);
    _skiper = gameObject().getComponent<SkipMatchComp>();
    // Checked before the career is made: without a skipper no round could be played, and slot 0 is
    // left untouched.
    if (!_skiper) {
        log::error("automatic play needs a match skipper on its object");
        return;
    }
    if (!WorldSimulator::initLeague(0, kTeam, kNation, kPlayerName)) {
        log::error("automatic play could not create its career");
        return;
    }
    // Slot 0, just filled by initLeague, has to be current before the first round, since career()
    // reads the current slot.
    CookieForLeague::setCurrentLeauge(0);
    CupSimulator::initCup();
    QuickSimulateMatchUtil::initRandom();
    playNextRound();
}

void AutoPlay::onDestroy() { _destroyed = true; }

void AutoPlay::playNextRound() {
    if (_destroyed) return;
    // The callback can arrive after this component is gone. It holds a handle instead of a bare
    // this, and does nothing once the handle is empty.
    Handle<AutoPlay> self(this);
    // True means the step was taken and the callback carries the loop on. False means no callback
    // is counted on, so the retry below keeps the loop alive.
    if (_skiper->simNextMatch([self] {
            if (self) self->onRoundEnd();
        }))
        return;
    say("skiper ignored");
    startRoutine(retryLater());
}

Routine AutoPlay::retryLater() {
    co_await seconds(kRetrySeconds);
    playNextRound();
}

void AutoPlay::onRoundEnd() {
    if (!CookieForLeague::currentLeagueData()) return;
    // Both must be over: with the league finished and one cup still running, another round is
    // played.
    if (!career().isAllSeasonEnd() || !CupSimulator::isAllCupEnd()) {
        playNextRound();
        return;
    }
    // The first pass at a season's end normally finds no contract and goes to transfer(), which
    // sets one and calls back here; the second pass then rolls the season over.
    if (career().nextContract)
        seasonEnd();
    else
        transfer();
}

// With kKeepOwnClubChance at 0.65, a draw of 0.65 looks for the own club's offer and a draw of
// 0.66 goes straight to the last one. A low draw also ends at the last offer when the own club
// made none.
std::shared_ptr<PendingContractVO> AutoPlay::pickNextContract(const LeagueStatusVO& vo,
                                                              float draw) {
    if (vo.pendingContracts.empty()) return nullptr;
    if (draw <= kKeepOwnClubChance)
        for (const auto& offer : vo.pendingContracts)
            if (offer && offer->team == vo.myTeam) return offer;
    return vo.pendingContracts.back();
}

void AutoPlay::transfer() {
    // Comes first because the national team is drawn anew below, and the summary must list the
    // cups of the one that played this season.
    writeSummary();
    const auto& leagues = LeagueConfProxy::instance().getLeagueIndexList();
    if (leagues.empty()) {
        log::error("automatic play found no leagues");
        return;
    }
    // Takes the leagues in turn, one per season: with three of them the order is 0, 1, 2, 0. The
    // remainder on reading keeps the index in range even if the list is shorter than last time.
    const std::string leagueIndex = leagues[size_t(leagueOrder) % leagues.size()];
    leagueOrder = (leagueOrder + 1) % int(leagues.size());

    AddTeamInvitationCommand invitations;
    invitations.exucte();
    LeagueStatusVO& vo = career();
    const StatisticsUtil::TeamList clubs = StatisticsUtil::getTeamList(leagueIndex);
    // Adds an offer from a random club of the chosen league to the pending ones. The index counts
    // on Random::range leaving out its upper bound.
    if (!clubs.empty()) invitations.addContract(vo, *clubs[Random::range(0, int(clubs.size()))]);
    vo.nextContract = pickNextContract(vo, Random::value());
    // Without a contract onRoundEnd() would come straight back here without end, so play stops
    // instead.
    if (!vo.nextContract) {
        log::error("automatic play got no offer at the end of season {}", vo.season);
        return;
    }
    const auto& nations = TeamsConfigProxy::instance().nationalTeamList();
    if (!nations.empty()) vo.myNationalTeam = nations[Random::range(0, int(nations.size()))]->id;

    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    say(fmt::format("joined club {0}({4}) in {1}    national team {2}({3})", vo.nextContract->team,
                    league ? league->name : leagueIndex, vo.myNationalTeam,
                    teamName(vo.myNationalTeam), teamName(vo.nextContract->team)));
    onRoundEnd();
}

void AutoPlay::seasonEnd() {
    say("<color=green>");
    say(fmt::format("season end {}", career().season));
    say("</color>");
    WorldSimulator::handleEndOfSeason();
    ++seasonsEnded_;
    if (onSeasonEnd) onSeasonEnd(seasonsEnded_);
    // With seasonsToPlay at 2 the second rollover ends the run, after onSeasonEnd has reported it.
    // At 0 the first test fails and play goes on.
    if (seasonsToPlay > 0 && seasonsEnded_ >= seasonsToPlay) {
        _destroyed = true;  // the chain ends here
        if (onFinished) onFinished();
        return;
    }
    startRoutine(startNewSeasonLater());
}

Routine AutoPlay::startNewSeasonLater() {
    co_await seconds(kNewSeasonSeconds);
    newSeason();
}

void AutoPlay::newSeason() {
    // The career is looked up again because it may have gone during the delay.
    if (!CookieForLeague::currentLeagueData()) return;
    logJoinedCups(career().myTeam);
    logJoinedCups(career().myNationalTeam);
    playNextRound();
}

void AutoPlay::logJoinedCups(int side) {
    if (side == 0) return;
    for (const auto& cup : CupSimulator::getAllJoinedCups(side)) say("Joined cup " + cupName(*cup));
}

void AutoPlay::writeSummary() {
    LeagueStatusVO& vo = career();
    const auto schedule = StatisticsUtil::getLeagueTeamSchedule(vo.myTeam);
    // Built only to prove that they can be.
    (void)StatisticsUtil::getTotalRecordInfo();
    (void)CookieForHistory::getHistory(vo.saveSlotID);

    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex);
    const int rounds = league ? league->totalRounds : 0;
    // A different length alone logs one error; a second follows if the count of finished matches
    // differs too. With 38 rounds, 40 entries of which 38 are done log one. An unknown league
    // counts as 0 rounds.
    if (int(schedule.size()) != rounds) {
        log::error("error");
        const auto finished = std::count_if(schedule.begin(), schedule.end(),
                                            [](const ScheduleVO& s) { return s.isDone; });
        if (int(finished) != rounds) log::error("error");
    }
    say(
        fmt::format("League:{0}   teamOrder:{1}  scorerOrder:{2}   assitOrder:{3}   goals:{4}  "
                    "assits:{5}",
                    league ? league->name : vo.myLeagueIndex, StatisticsUtil::teamOrder(),
                    StatisticsUtil::scorerOrder(), StatisticsUtil::assistOrder(), vo.playerGoals(),
                    vo.playerAssists()));
    writeCupSummaries(vo.myTeam);
    writeCupSummaries(vo.myNationalTeam);
}

void AutoPlay::writeCupSummaries(int side) {
    // Side 0 means no team, so there are no cups to report.
    if (side == 0) return;
    for (const auto& cup : CupSimulator::getAllJoinedCups(side)) {
        say(fmt::format(
            "Cup:{0}  teamOrder:{1}  scorerOrder:{2}   assitOrder:{3}   goals:{4}  "
            "assits:{5}",
            cupName(*cup), CupSimulator::getOrderName(CupSimulator::getOrder(side, *cup)),
            CupSimulator::scorerOrder(cup->cupID, side),
            CupSimulator::assistOrder(cup->cupID, side), cup->playerGoals(), cup->playerAssists()));
        (void)StatisticsUtil::getCupTeamSchedule(side, cup->cupID);
    }
}

}  // namespace brv
