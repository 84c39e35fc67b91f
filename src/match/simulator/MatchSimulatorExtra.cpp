// Extra time, and the extra goal attempt offered at the end of the second half.
#include <algorithm>

#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr int kMyETChances = 2;      // the first extra-time chances are the player's
constexpr int kETEndAfterGoal = 30;  // extra time ends from this minute once a goal fell
constexpr int kETLongest = 36;
constexpr int kFirstGoalAttemptMinute = 2;

// Level, or the player's side exactly one goal behind.
bool levelOrOneBehind(int mine, int theirs) { return mine == theirs || mine == theirs - 1; }
}  // namespace

bool MatchSimulator::needEXMatch(const EncounterVO& evo) const {
    if (evo.isEvent()) return evo.eventVO->haveET && result.team1Goals == result.team2Goals;
    if (!evo.isCup()) return false;
    auto status = CupSimulator::getCupStatusVO(evo.cupID);
    const CupVO* cup = CupConfProxy::instance().getCupVO(evo.cupID);
    if (!status || !cup) return false;
    return cup->isMustWinOrLoseRound(status->round) &&
           CupSimulator::getResultOf2Teams(evo, result) == 0;
}

bool MatchSimulator::needGT() const {
    if (_gtUsed || _evo.isEvent()) return false;
    if (_evo.isLeague()) return levelOrOneBehind(myTeamGoals(), opponentTeamGoals());
    if (_evo.isCup()) return needGTForCup(_evo.cupID);
    return false;
}

bool MatchSimulator::needGTForCup(int cupID) const {
    auto status = CupSimulator::getCupStatusVO(cupID);
    const CupVO* cup = CupConfProxy::instance().getCupVO(cupID);
    if (!status || !cup || !cup->isMustWinOrLoseRound(status->round))
        return levelOrOneBehind(myTeamGoals(), opponentTeamGoals());
    int through = CupSimulator::getResultOf2Teams(_evo, result);
    int winner = through == -1 ? _evo.team1 : through == 1 ? _evo.team2 : 0;
    if (winner != 0 && winner == _myTeam) return false;
    // The tie as the cup's records hold it: this match is not recorded yet.
    MatchResult agg =
        CupSimulator::getAggMatchResult(_evo.team1, _evo.team2, status->round, *status);
    bool home = agg.team1 == _myTeam;
    return levelOrOneBehind(home ? agg.team1Goals : agg.team2Goals,
                            home ? agg.team2Goals : agg.team1Goals);
}

Routine MatchSimulator::waitForGT() {
    bool offer = needGT() && gtOfferRequested.size() > 0;
    needWaitGT = offer;
    if (offer) gtOfferRequested.emit(_evo);
    auto answered = [this] { return !needWaitGT; };
    co_await until(answered);
    _gtUsed = true;
}

void MatchSimulator::addGoalAttemptForLast() {
    _eventManager->addGoalAttempEvent(std::max(_currentTime, kFirstGoalAttemptMinute),
                                      _isFirstHalf);
    needWaitGT = false;
}

Routine MatchSimulator::tickForET() {
    co_await seconds(1.0f);
    co_await waitWhilePaused();
    MatchEventVO start = _eventManager->getETStartEvent();
    co_await send("handleETStartEvent", &start, 2.0f * eventShowTime());
    std::vector<int> minutes = MatchEventManager::getETEventTimes();
    for (;;) {
        co_await waitWhilePaused();
        ++_currentTime;
        bool chanceMinute =
            std::find(minutes.begin(), minutes.end(), _currentTime) != minutes.end();
        if (!_goalInET && chanceMinute) {
            _eventManager->addETEvent(_etEventNum < kMyETChances, _currentTime);
            ++_etEventNum;
        }
        MatchEventVO* vo = currentMatchEvent();
        MatchEventVO madeEnd;
        if ((_goalInET && _currentTime >= kETEndAfterGoal) || _currentTime >= kETLongest) {
            madeEnd = _eventManager->getEndEvent(_currentTime, false, true);
            vo = &madeEnd;
        }
        if (vo) {
            co_await addMatchEvent(vo);
            if (vo->isEndEvent) {
                _isRunning = false;
                co_return;
            }
        }
        co_await seconds(oneMinutesTime * timeScale);
        co_await waitWhilePaused();
    }
}

}  // namespace brv
