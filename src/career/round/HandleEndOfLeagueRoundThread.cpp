/*
 * Runs the end of a league week on the steps of RoundEndWorker. prepare() loads what the thread
 * will read and backs up what it will change, calThread() books the player's result and then the
 * rest, and onDone() moves the career on. The outcome is kept in the static lastRunFailed_, which
 * outlives the worker. It is set before the callback runs, so the callback can read it.
 */
#include "career/round/HandleEndOfLeagueRoundThread.hpp"

#include "base/log/Log.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/round/TeamTablesCopy.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

HandleEndOfLeagueRoundThread* HandleEndOfLeagueRoundThread::run(std::optional<MatchResult> myResult,
                                                                int round, Action callBack,
                                                                bool showLoading, bool saveNow) {
    if (_instance) {
        log::error("there have been a HandleEndOfLeagueRoundThread running");
        return nullptr;
    }
    auto* worker = GameObject::create(kObjectName)->addComponent<HandleEndOfLeagueRoundThread>();
    _instance = worker;
    worker->myResult = std::move(myResult);
    worker->round = round;
    worker->callBack = std::move(callBack);
    worker->showLoading = showLoading;
    worker->saveNow = saveNow;
    return worker;
}

void HandleEndOfLeagueRoundThread::prepare() {
    // Tables are read on the main thread only; the thread then only reads them.
    TeamsConfigProxy::instance();
    // Every league is initialised here, and below also those named in the career's own tables, so
    // the thread finds all of them ready and has none to load.
    for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(index);
    // The backup holds the career itself, so rollBack() writes to the same object the copies came
    // from, even if another career has been loaded since.
    backup_.career = CookieForLeague::currentLeagueData();
    backup_.randomIndex = QuickSimulateMatchUtil::index();
    if (!backup_.career) return;
    for (const auto& entry : backup_.career->teamsStatus)
        LeagueEncounterUtil::initEncounterConf(entry.first);
    backup_.teamsStatus = TeamTablesCopy::deepCopy(backup_.career->teamsStatus);
    backup_.records = backup_.career->records;
}

void HandleEndOfLeagueRoundThread::calThread() {
    WorldSimulator::handleMyResult(myResult ? &*myResult : nullptr, round);
    WorldSimulator::handleRestTeamsResults(round);
}

bool HandleEndOfLeagueRoundThread::onDone() {
    auto career = CookieForLeague::currentLeagueData();
    // Returning false before round is touched makes update() ask again later without counting the
    // week twice.
    if (!career) return false;
    round += 1;
    // The new week comes from the worker's round, not from the career's: a worker run for week 5
    // sets the career to week 6.
    career->round = round;
    career->totalWeeks += 1;
    // Runs after the week has moved, so the inbox rules see the new week, and before the save, so
    // the save includes what they change.
    HandleMailCommand().excute(false);
    if (saveNow) CookieForLeague::saveCurrentLeague();
    lastRunFailed_ = false;
    return true;
}

void HandleEndOfLeagueRoundThread::rollBack() {
    // Set ahead of the early return, so a run without a career is also reported as failed.
    lastRunFailed_ = true;
    QuickSimulateMatchUtil::index() = backup_.randomIndex;
    if (!backup_.career) return;
    backup_.career->teamsStatus = std::move(backup_.teamsStatus);
    backup_.career->records = std::move(backup_.records);
}

void HandleEndOfLeagueRoundThread::clearInstance() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace brv
