#include "match/simulator/MatchSimulator.hpp"

#include "base/log/Log.hpp"
#include "data/match/MatchSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "match/events/MatchEventManager.hpp"

namespace brv {

namespace {
constexpr int kHalfMinutes = 45;
constexpr int kExtraTimeStart = 90;
constexpr int kOvertimeLimit = 15;  // a half never runs past minute 45 + 15 + 1
constexpr float kStartDelay = 1.0f;
constexpr float kMatchStartWait = 1.1f;
constexpr float kShootWait = 1.0f;
constexpr float kFastSpeed = 0.5f;
}  // namespace

void MatchSimulator::awake() {
    if (_instance) {
        engine().destroy(&gameObject());
        return;
    }
    _instance = this;
    _eventManager = gameObject().getComponent<MatchEventManager>();
    MatchSession::init();
    static const bool registered = GlobalState::add("MatchSimulator", [] { _instance = nullptr; });
    (void)registered;
}

void MatchSimulator::onDestroy() {
    if (_instance != this) return;
    _instance = nullptr;
    MatchSession::destroy();
}

void MatchSimulator::startMatch(int team1, int team2, int myTeam, const EncounterVO& evo) {
    _team1 = team1;
    _team2 = team2;
    _isCup = evo.isCup();
    _evo = evo;
    initSession();
    _myTeam = myTeam;
    timeScale = kFastSpeed;
    if (myTeam != team1 && myTeam != team2) {
        log::warn("cant simulate match without my team {}", myTeam);
        return;
    }
    if (!_eventManager) _eventManager = gameObject().getComponent<MatchEventManager>();
    if (!_eventManager) {
        log::error("the match object has no event manager");
        return;
    }
    _enemeyTeam = myTeam == team1 ? team2 : team1;
    _eventManager->initEvents(myTeam, _enemeyTeam, team1, team2);
    result = MatchResult();
    result.team1 = team1;
    result.team2 = team2;
    begin();
}

void MatchSimulator::begin() {
    _isRunning = true;
    _currentTime = 0;
    startRoutine(_isExtraMatchTime ? tickForET() : tick());
}

void MatchSimulator::startSecondHalf() {
    _isFirstHalf = false;
    begin();
}

void MatchSimulator::startExtraMatch() {
    _isFirstHalf = false;
    _isExtraMatchTime = true;
    begin();
}

void MatchSimulator::forceEnd() {
    _isFirstHalf = false;
    _currentTime = _totalTime;
    stopAllRoutines();
}

void MatchSimulator::DebugToEndOfMatch() {
    stopAllRoutines();
    _isFirstHalf = false;
    begin();
    _currentTime = kHalfMinutes;
}

// ---- the minute routines

Routine MatchSimulator::tick() {
    co_await seconds(kStartDelay);
    co_await waitWhilePaused();
    for (;;) {
        co_await waitWhilePaused();
        ++_currentTime;
        MatchEventVO* vo = currentMatchEvent();
        MatchEventVO madeEnd;
        if (_currentTime > _totalTime + kOvertimeLimit) {
            madeEnd = _eventManager->getEndEvent(_currentTime, _isFirstHalf, false);
            vo = &madeEnd;
        }
        if (vo) {
            applyMinuteRules(*vo);
            co_await addMatchEvent(vo);
            // The bought goal attempt may now be listed at this minute.
            MatchEventVO* listed = currentMatchEvent();
            if ((listed ? listed : vo)->isEndEvent) {
                _isRunning = false;
                co_return;
            }
        }
        co_await seconds(oneMinutesTime * timeScale);
        co_await waitWhilePaused();
    }
}

Routine MatchSimulator::addMatchEvent(MatchEventVO* vo) {
    vo->isWin = calIsGoal(*vo);
    co_await nextFrame();
    co_await waitWhilePaused();
    if (vo->isEndEvent) {
        co_await showEndEvent(*vo);
        if (!_isExtraMatchTime)
            if (MatchEventVO* listed = currentMatchEvent()) vo = listed;
    }
    if (vo->isStartEvent && !vo->isEndEvent) {
        co_await send("handleMatchStartEvent", vo, kMatchStartWait);
    } else if (isPlayerMoment(*vo) && !vo->isEndEvent) {
        co_await attackStep(*vo);
        co_await send("handlePreShootEvent", vo, eventShowTime());
        _isWaitingPlayerOperate = true;
        goKickScene(*vo);
        co_await waitForPlayerOprate(*vo);
    } else if (!vo->isEndEvent) {
        co_await attackStep(*vo);
        co_await send("handlePreShootEvent", vo, eventShowTime());
        co_await send("handleShootEvent", vo, kShootWait);
        co_await showGoalEvent(*vo);
        co_await send("handleShootResultEvent", vo, eventShowTime());
    }
    passedEventList.push_back(*vo);
    co_await nextFrame();
    co_await waitWhilePaused();
}

Routine MatchSimulator::showEndEvent(const MatchEventVO& vo) {
    if (!_isFirstHalf && !_isExtraMatchTime) co_await waitForGT();
    MatchEventVO* listed = currentMatchEvent();
    if (listed && listed->isGoalAttempt) co_return;
    co_await waitWhilePaused();
    const char* message = _isExtraMatchTime ? "hanldeETEndEvent"
                          : _isFirstHalf    ? "hanldeFirstHalfEndEvent"
                                            : "hanldeSecondHalfEndEvent";
    co_await send(message, &vo, eventShowTime());
}

Routine MatchSimulator::attackStep(const MatchEventVO& vo) {
    if (attackBoostSkips(vo)) {
        MatchSession::instance()->attackBoostWorked = true;
        co_return;
    }
    co_await send("handleAttackEvent", &vo, eventShowTime());
}

Routine MatchSimulator::send(const char* message, const MatchEventVO* vo, float wait) {
    gameObject().sendMessage(message, vo ? std::any(vo) : std::any());
    if (wait > 0.0f) co_await seconds(wait);
    co_await waitWhilePaused();
}

Routine MatchSimulator::waitWhilePaused() {
    while (paused) co_await nextFrame();
}

// ---- properties

int MatchSimulator::currentFullTime() const {
    if (_isExtraMatchTime) return _currentTime + kExtraTimeStart;
    if (!_isFirstHalf) return _currentTime + kHalfMinutes;
    return _currentTime;
}

MatchEventVO* MatchSimulator::currentMatchEvent() const {
    if (!_eventManager) return nullptr;
    return _eventManager->getMatchEventByTime(_currentTime, _isFirstHalf, _isExtraMatchTime);
}

template <class Test>
int MatchSimulator::countLeft(Test test) const {
    if (!_eventManager) return 0;
    int now = currentFullTime();
    int left = 0;
    for (const MatchEventVO& vo : _eventManager->eventList())
        if (vo.fullTime() > now && !vo.isExtraTime && !vo.isStartEvent && !vo.isEndEvent &&
            test(vo))
            ++left;
    return left;
}

int MatchSimulator::leftOpponenetChance() const {
    return countLeft([this](const MatchEventVO& vo) { return vo.attackTeam != _myTeam; });
}

int MatchSimulator::leftMyChance() const {
    return countLeft([this](const MatchEventVO& vo) { return vo.attackTeam == _myTeam; });
}

int MatchSimulator::leftMyShootChance() const {
    return countLeft(
        [this](const MatchEventVO& vo) { return vo.attackTeam == _myTeam && isShot(vo.action); });
}

int MatchSimulator::myTeamGoals() const {
    return result.team1 == _myTeam ? result.team1Goals : result.team2Goals;
}

int MatchSimulator::opponentTeamGoals() const {
    return result.team1 == _myTeam ? result.team2Goals : result.team1Goals;
}

bool MatchSimulator::isPlayerMoment(const MatchEventVO& vo) const {
    return vo.playerTrigger && vo.attackTeam == _myTeam;
}

}  // namespace brv
