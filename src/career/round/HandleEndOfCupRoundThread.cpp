/*
 * Runs the end of one cup round on the steps of RoundEndWorker. run() creates the worker and fills
 * its fields, prepare() finds the cup and backs it up, and calThread() books the results off the
 * main thread. onDone() then closes the round, or rollBack() restores the backup if the work
 * failed or the worker was removed early.
 */
#include "career/round/HandleEndOfCupRoundThread.hpp"

#include <stdexcept>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/round/TeamTablesCopy.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

HandleEndOfCupRoundThread* HandleEndOfCupRoundThread::run(std::optional<MatchResult> myResult,
                                                          int cupID, int cupRound, Action callBack,
                                                          bool showLoading, bool saveNow) {
    if (_instance) {
        log::error("there have been a HandleEndOfCupRoundThread running");
        return nullptr;
    }
    auto* worker = GameObject::create(kObjectName)->addComponent<HandleEndOfCupRoundThread>();
    _instance = worker;
    // The fields must be set before start() runs, because prepare() looks the cup up by cupID.
    worker->myResult = std::move(myResult);
    worker->cupID = cupID;
    worker->round = cupRound;
    worker->callBack = std::move(callBack);
    worker->showLoading = showLoading;
    worker->saveNow = saveNow;
    return worker;
}

void HandleEndOfCupRoundThread::prepare() {
    TeamsConfigProxy::instance();
    CupConfProxy::instance();
    cvo = CupSimulator::getCupStatusVO(cupID);
    // Saved before the check for a missing cup, since rollBack() restores the index in either
    // case.
    randomIndex_ = QuickSimulateMatchUtil::index();
    if (!cvo) return;
    backup_ = *cvo;
    // The thread changes the team tables, so the backup needs its own deep copy of them.
    backup_->teamsStatus = TeamTablesCopy::deepCopy(cvo->teamsStatus);
    if (auto career = CookieForLeague::currentLeagueData()) recordsBackup_ = career->records;
}

void HandleEndOfCupRoundThread::calThread() {
    // The exception is caught in the thread body and ends the worker as failed, so onDone() is not
    // reached with a null cvo.
    if (!cvo) throw std::invalid_argument("no running cup " + std::to_string(cupID));
    CupSimulator::handleMyResult(myResult ? &*myResult : nullptr, *cvo);
    CupSimulator::handleRestTeamsResults(round, cupID);
}

bool HandleEndOfCupRoundThread::readyToFinish() const {
    // Unscaled time keeps the wait independent of the game's time scale; a simulation done in 0.2
    // s still waits until more than a second has passed.
    return engine().clock().unscaledTime - _startTime > kMinSeconds;
}

bool HandleEndOfCupRoundThread::onDone() {
    CupSimulator::handleEndOfRound(*cvo, saveNow);
    return true;
}

void HandleEndOfCupRoundThread::rollBack() {
    QuickSimulateMatchUtil::index() = randomIndex_;
    if (!cvo || !backup_) return;
    *cvo = std::move(*backup_);
    if (auto career = CookieForLeague::currentLeagueData()) career->records = recordsBackup_;
}

void HandleEndOfCupRoundThread::clearInstance() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace brv
