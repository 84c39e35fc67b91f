// The minute rules and the counting of each event's outcome into the result.
#include "career/league/DifficultyUtil.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Random.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr int kFreeKickRoundEvery = 4;  // weeks whose first own chance is a free kick
constexpr float kNoAssistShare = 0.45f;
constexpr float kGoalWait = 2.0f;

int drawIndex(size_t size) { return size == 0 ? 0 : Random::range(0, static_cast<int>(size)); }
}  // namespace

void MatchSimulator::applyMinuteRules(MatchEventVO& vo) const {
    MatchSession* session = MatchSession::instance();
    if (!session) return;
    bool chance = !vo.isStartEvent && !vo.isEndEvent;
    if (vo.action == KickType::FREEKICK && session->hadFreeKick) vo.action = KickType::NORMAL;
    const auto& career = CookieForLeague::currentLeagueData();
    bool freeKickWeek = career && career->round % kFreeKickRoundEvery == 0;
    if (!session->hadFreeKick && freeKickWeek && vo.attackTeam == _myTeam && chance)
        vo.action = KickType::FREEKICK;
    // Every event uses up the match's free kick, a start or end drawn as one included.
    if (vo.action == KickType::FREEKICK) session->hadFreeKick = true;
    bool setPiece = vo.action == KickType::CORNOR || vo.action == KickType::SLIDELINE ||
                    vo.action == KickType::FREEKICK;
    if (setPiece && DifficultyUtil::onlyNormalShoot()) vo.action = KickType::NORMAL;
    if (!isShot(vo.action) && isPlayerMoment(vo) && myTeamGoals() < opponentTeamGoals() &&
        leftMyChance() == 0)
        vo.action = KickType::NORMAL;
}

bool MatchSimulator::attackBoostSkips(const MatchEventVO& vo) const {
    MatchSession* session = MatchSession::instance();
    return ShoesBuff::attackBoost() && session && !session->attackBoostWorked &&
           vo.attackTeam == _myTeam && !vo.isStartEvent && !vo.isEndEvent && leftMyChance() == 0;
}

Routine MatchSimulator::showGoalEvent(MatchEventVO& vo) {
    if (vo.isWin)
        countWin(vo);
    else
        countLoss(vo);
    co_await nextFrame();
    co_await waitWhilePaused();
    if (vo.isWin && isShot(vo.action)) co_await send("handleGoalEvent", &vo, kGoalWait);
}

void MatchSimulator::countWin(MatchEventVO& vo) {
    if (_isExtraMatchTime) _goalInET = true;
    if (isPlayerMoment(vo)) {
        if (vo.action == KickType::DRIBBLE) {
            ++result.dribbleSucess;
        } else if (vo.action == KickType::PASS) {
            ++result.passSucess;
        } else {
            if (vo.isMyPlayerGoal) {
                ++result.playerGoals;
                bool late = !_isFirstHalf && _currentTime >= _totalTime;
                if (late && myTeamGoals() <= opponentTeamGoals()) ++result.keyGoal;
                if (vo.action == KickType::FREEKICK) ++result.freeKickGoal;
            }
            if (vo.isMyPlayerAssist) ++result.playerAssist;
            if (!vo.isMyPlayerGoal) ++result.teamateGoals;
        }
    }
    if (!isShot(vo.action)) return;
    bool home = vo.attackTeam == result.team1;
    if (!vo.isMyPlayerGoal) {
        auto team = TeamsConfigProxy::instance().getTeamVOByID(vo.attackTeam);
        vo.shootPlayerDex = drawIndex(team ? team->attackPlayers.size() : 0);
        (home ? result.team1GoalPlayers : result.team2GoalPlayers).push_back(vo.shootPlayerDex);
    }
    ++(home ? result.team1Goals : result.team2Goals);
    if (!vo.isMyPlayerAssist) recordAIAssist(vo.attackTeam);
}

void MatchSimulator::countLoss(const MatchEventVO& vo) {
    if (!isPlayerMoment(vo)) return;
    if (vo.action == KickType::PASS) {
        ++result.passFail;
    } else if (vo.action == KickType::DRIBBLE) {
        ++result.dribbleFail;
    } else {
        ++result.playerMiss;
        if (vo.action == KickType::FREEKICK) ++result.freeKickMiss;
    }
}

void MatchSimulator::recordAIAssist(int team) {
    MatchEventVO* now = currentMatchEvent();
    if (now && now->action == KickType::FREEKICK) return;
    if (Random::value() <= kNoAssistShare) return;
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    if (!vo || vo->middlePlayers.empty()) return;
    int dex = drawIndex(vo->middlePlayers.size());
    (team == result.team1 ? result.team1AssitsPlayers : result.team2AssitsPlayers).push_back(dex);
}

}  // namespace brv
