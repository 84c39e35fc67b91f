/*
 * Skips weeks in a loop that is spread over callbacks instead of blocking the main thread. check
 * decides whether to stop; if not, simuNextRound closes the due cup rounds and hands the league
 * week to HandleEndOfLeagueRoundThread, whose callback enters check again. Every way out goes
 * through onAllDone, which calls back, saves and destroys the object.
 */
#include "career/round/SkipNoMeRound.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/RoundScreens.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

namespace {
constexpr int kFirstPercent = 1;  // the panel opens at 1 %
}

SkipNoMeRound* SkipNoMeRound::create(Action callBack) {
    if (_instance) {
        log::error("there have been a SkipNoMeRound");
        return nullptr;
    }
    auto* skipper = GameObject::create(kObjectName)->addComponent<SkipNoMeRound>();
    // start can finish at once and call callBack, so it has to be set before start runs.
    skipper->callBack = std::move(callBack);
    return skipper;
}

int SkipNoMeRound::progressPercent(int round, int startRound, int maxRounds) {
    if (maxRounds <= startRound) return 100;
    // From week 10 to week 38, standing at week 20, this is 10 / 28 * 100 = 35.7, shown as 35. The
    // clamp covers a round outside the range, and the test above keeps the divisor from being
    // zero.
    const float p = float(round - startRound) / float(maxRounds - startRound) * 100.0f;
    return std::clamp(int(p), 0, 100);
}

void SkipNoMeRound::awake() {
    if (!_instance) _instance = this;
}

void SkipNoMeRound::start() {
    auto career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("SkipNoMeRound without a career");
        onAllDone();
        return;
    }
    _startRound = career->round;
    // The player's next cup week can lie beyond the last league week, so the later of the two
    // counts as 100 %. Both limits must be set before check, which may already show progress from
    // them.
    maxRounds =
        std::max(LeagueConfProxy::instance().maxRounds(), CupSimulator::getMyNextCupsLeagueRound());
    showProgress(kFirstPercent);
    check();
}

void SkipNoMeRound::check() {
    if (done_) return;
    auto career = CookieForLeague::currentLeagueData();
    if (!career || HandleEndOfLeagueRoundThread::lastRunFailed()) {
        onAllDone();  // a failed week is logged by its worker; skipping stops there
        return;
    }
    const bool myMatch =
        AllEncounterUtil::getEncounterVO(career->myTeam, career->round, career->myLeagueIndex, true)
            .has_value();
    // Finished leagues alone do not end the skipping: it goes on while a cup is still running.
    if (myMatch || (career->isAllSeasonEnd() && CupSimulator::isAllCupEnd())) {
        onAllDone();
        return;
    }
    simuNextRound();
}

// Relies on check having found a career just before, and does not test for one again.
void SkipNoMeRound::simuNextRound() {
    anyChange = true;
    auto career = CookieForLeague::currentLeagueData();
    // Iterates over a copy of the list, because closing a round may change the career's cups.
    const auto cups = career->cupStatus;
    for (const auto& cup : cups) {
        const int c = SimulateNoMeCupsBeforeRoundCommand::dueRound(*cup);
        if (c == 0) continue;
        if (SimulateNoMeCupsBeforeRoundCommand::playsIn(*cup, c)) {
            // The player's own cup round is never simulated here; it is logged and left open while
            // the other cups go on.
            log::error("SkipNoMeRound have my Team {}  {}", cup->cupID, c);
            continue;
        }
        SimulateNoMeCupsBeforeRoundCommand::closeWithoutMe(*cup, c);
    }
    // The skipper may be destroyed while the worker runs. The callback therefore holds a handle,
    // not a bare pointer, and does nothing once the object is gone.
    Handle<SkipNoMeRound> self(this);
    HandleEndOfLeagueRoundThread::run(
        std::nullopt, career->round,
        [self] {
            if (SkipNoMeRound* skipper = self.get()) skipper->check();
        },
        false, false);
    showProgress(progressPercent(career->round, _startRound, maxRounds));
}

void SkipNoMeRound::onAllDone() {
    if (done_) return;
    // Set before the callback runs, so a call that leads back here or into check ends at once.
    done_ = true;
    if (Action call = std::move(callBack)) call();
    // Saving after the callback includes whatever the callback changed in the career.
    if (anyChange) CookieForLeague::saveCurrentLeague();
    engine().destroy(&gameObject());
}

void SkipNoMeRound::showProgress(int percent) {
    RoundScreens::current().showProgress(
        LM::getText("simuEndSeason", std::to_string(percent) + "%"));
}

void SkipNoMeRound::onDestroy() {
    // A skipper destroyed before it was done drops its callback without calling it.
    callBack = nullptr;
    RoundScreens::current().hideProgress();
    if (_instance == this) _instance = nullptr;
}

}  // namespace brv
