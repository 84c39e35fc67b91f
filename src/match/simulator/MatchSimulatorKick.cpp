// The player's moments: the hand-over to the kick scene and its answer.
#include "career/league/DifficultyUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "match/kick/KickSceneLink.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr float kPollSeconds = 0.05f;
}  // namespace

void MatchSimulator::initSession() { KickSceneLink::current().initSession(); }

bool MatchSimulator::easyShot() const {
    return _playerShootTimes < DifficultyUtil::getEaseShootTimes(_enemeyTeam);
}

void MatchSimulator::goKickScene(const MatchEventVO& vo) {
    gameObject().sendMessage("onGoKickScene");
    LevelDataCondition condition;
    condition.kickType = vo.action;
    condition.isEasyShoot = easyShot();
    condition.isGT = vo.isGoalAttempt;
    KickSceneLink::current().startAttempt(condition);
}

Routine MatchSimulator::waitForPlayerOprate(MatchEventVO& vo) {
    // No time-out: the match waits however long the attempt takes, and takes the answer only
    // once the career scene is back.
    while (_isWaitingPlayerOperate || engine().activeScene() == kickScene) {
        co_await seconds(kPollSeconds);
        co_await waitWhilePaused();
    }
    co_await nextFrame();
    co_await waitWhilePaused();
    co_await showGoalEvent(vo);
    const char* message = vo.isPass()      ? "handlePassResultEvent"
                          : vo.isDribble() ? "handleDribbleResultEvent"
                                           : "handleShootResultEvent";
    co_await send(message, &vo, eventShowTime());
}

void MatchSimulator::onPlayerOprateDone(const PlayerControlResultVO& res) {
    ++_playerControlTimes;
    MatchEventVO* vo = currentMatchEvent();
    if (vo && !vo->isPass() && !vo->isDribble()) ++_playerShootTimes;
    if (vo) {
        vo->isWin = res.isWin;
        vo->isMyPlayerGoal = res.isGoal;
        vo->isMyPlayerAssist = res.isAssist;
        vo->isMyFault = res.isMyFault;
        vo->passNum = res.passNum;
    }
    _isWaitingPlayerOperate = false;
}

int MatchSimulator::addReplay(std::shared_ptr<ReplayData> data, bool isGoal, bool isMiss,
                              bool isAssit) {
    LeagueReplayData entry;
    entry.replay = std::move(data);
    if (isMiss)
        entry.status = LeagueReplayData::kMiss;
    else
        entry.status = isAssit && !isGoal ? LeagueReplayData::kAssist : LeagueReplayData::kGoal;
    replays.push_back(std::move(entry));
    return currentFullTime();
}

}  // namespace brv
