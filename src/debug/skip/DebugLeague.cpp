#include "debug/skip/DebugLeague.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "debug/skip/StripButtons.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

namespace {

// The last week of the player's league is past: a season's worth of skipping is done.
bool pastLastWeek(const LeagueStatusVO& vo) {
    auto status = vo.myTeamStatus();
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(
        status ? status->leagueIndex : vo.myLeagueIndex);
    return !league || vo.round > league->totalRounds;
}

// Lets the top bar show a balance changed here.
void announce(Signal<> LeagueSession::*change) {
    if (LeagueSession::hasInstance()) (LeagueSession::instance().*change).emit();
}

}  // namespace

void DebugLeague::awake() {
    _skiper = gameObject().getComponent<SkipMatchComp>();
    if (!_skiper) log::error("the hub's debug strip needs a match skipper on the hub");
    // The template keeps the slot hidden. Automatic play, the only debug run, never shows the
    // hub, so a developer at the window gets the strip with a development run.
    if (isEditorRun() || GameConfig::IS_DEBUG) buildButtons();
}

void DebugLeague::onDestroy() {
    if (_skipping) AsynLoadingView::close();
}

void DebugLeague::buildButtons() {
    static constexpr StripAction<DebugLeague> kActions[] = {
        {"debugSkipMarch", &DebugLeague::debugSkipMarch},
        {"debugSkipAllMarch", &DebugLeague::debugSkipAllMarch},
        {"debugAddCoin", &DebugLeague::debugAddCoin},
        {"onAddExp", &DebugLeague::onAddExp},
        {"onAddGem", &DebugLeague::onAddGem},
        {"onAddEnergy", &DebugLeague::onAddEnergy},
    };
    buildStrip<DebugLeague>(*this, kStrip, kTemplate, kActions);
}

void DebugLeague::debugSkipMarch() {
    // The skipper's own checks do not cover the frame its step waits before it runs.
    if (_skipping || HandleEndOfLeagueRoundThread::instance() || StageLoading::instance() ||
        SkipNoMeRound::instance() || !_skiper)
        return;
    auto vo = CookieForLeague::currentLeagueData();
    if (!vo) {
        log::error("skipping a week without a loaded career");
        return;
    }
    if (vo->isAllSeasonEnd() && CupSimulator::isAllCupEnd() && !vo->finalAwardGot) {
        ContractResultView::create(vo->myContract);
        return;
    }
    AsynLoadingView::create();
    _skipping = true;
    Handle<DebugLeague> self(this);
    if (_skiper->simNextMatch([self] {
            if (self) self->afterSkip();
        }))
        return;
    _skipping = false;
    log::warn("too fast");
    AsynLoadingView::close();
}

void DebugLeague::afterSkip() {
    _skipping = false;
    SimulateNoMeCupsBeforeRoundCommand().excute(false);
    if (auto* hub = gameObject().getComponent<LeagueMainView>()) hub->refreshView();
    AsynLoadingView::close();
}

void DebugLeague::debugSkipAllMarch() {
    if (_skipAllCor) {
        stopRoutine(*_skipAllCor);
        _skipAllCor.reset();
        return;
    }
    // The routine's first step runs at once and may end it: store the id before it starts.
    _skipAllCor = 0;
    const int id = startRoutine(skipAll());
    if (_skipAllCor) _skipAllCor = id;
}

Routine DebugLeague::skipAll() {
    for (;;) {
        auto vo = CookieForLeague::currentLeagueData();
        if (!vo || pastLastWeek(*vo)) {
            _skipAllCor.reset();
            co_return;
        }
        debugSkipMarch();
        co_await nextFrame();
    }
}

void DebugLeague::debugAddCoin() {
    CoinUtil::changeCoin(kCoins, true);
    announce(&LeagueSession::onCoinChange);
}

void DebugLeague::onAddExp() {
    ExpUtil::addExp(kExp, true);
    announce(&LeagueSession::onExpChange);
}

void DebugLeague::onAddGem() {
    GemsUtil::changeGems(kGems, false);
    announce(&LeagueSession::onGemChange);
}

void DebugLeague::onAddEnergy() {
    EnergyControler::costOneEnergy(true);
    announce(&LeagueSession::onEnergyChange);
}

}  // namespace brv
