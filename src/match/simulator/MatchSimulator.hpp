#pragma once
// Plays the drawn timeline of the player's match minute by minute on game time: looks up the
// event of each minute, decides the computer chances, hands the player's moments to the kick
// scene, counts goals and the player's figures into the result, and announces every step to
// the match object's components by named messages, waiting between them so a row can be read.
// At most one exists; instance() is set exactly while a career match is in progress.
//
// Messages (each argument a const MatchEventVO*; "onGoKickScene" has none): handleMatchStartEvent,
// handleAttackEvent, handlePreShootEvent, onGoKickScene, handleShootEvent, handleGoalEvent,
// handleShootResultEvent, handlePassResultEvent, handleDribbleResultEvent,
// hanldeFirstHalfEndEvent, hanldeSecondHalfEndEvent, handleETStartEvent, hanldeETEndEvent.

#include <memory>
#include <string>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/match/LeagueReplayData.hpp"
#include "data/match/MatchEventVO.hpp"
#include "data/match/MatchResult.hpp"
#include "data/match/PlayerControlResultVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class MatchEventManager;

class MatchSimulator : public Component {
public:
    static MatchSimulator* instance() { return _instance; }

    // ---- the match
    // Draws the timeline and starts the first half; a fixture without myTeam is only warned of.
    void startMatch(int team1, int team2, int myTeam, const EncounterVO& evo);
    // Plays the current part from minute 0: extra time when isExtraMatchTime, else a half.
    void begin();
    // What the screen's continue button starts once a part has ended.
    void startSecondHalf();
    void startExtraMatch();
    // Debug tools only: jump to the end of the match.
    void forceEnd();
    void DebugToEndOfMatch();

    // ---- the player's moments and the kick scene
    void initSession();
    void goKickScene(const MatchEventVO& vo);
    // The next shot is to be easy: fewer shots so far than the difficulty grants.
    bool easyShot() const;
    // The kick scene's answer for the current minute's moment.
    void onPlayerOprateDone(const PlayerControlResultVO& res);
    // Keeps a shot attempt for the highlights; returns the minute as shown, which the caller
    // writes into the replay as its time.
    int addReplay(std::shared_ptr<ReplayData> data, bool isGoal, bool isMiss, bool isAssit);

    // ---- extra time and the extra goal attempt
    // The fixture still needs a winner after the score of result.
    bool needEXMatch(const EncounterVO& evo) const;
    // The extra goal attempt is to be offered now.
    bool needGT() const;
    bool needGTForCup(int cupID) const;
    // Taken by the offer screen: one more moment of the player at this minute.
    void addGoalAttemptForLast();
    // Opens the goal-attempt offer screen with the fixture; the screen then sets needWaitGT
    // false or calls addGoalAttemptForLast. With no screen listening nothing is offered.
    Signal<const EncounterVO&> gtOfferRequested;

    // ---- computer chances
    // Whether a chance that is not the player's moment scores (drawn).
    bool calIsGoal(const MatchEventVO& vo);
    float getDefence(int team) const;
    float getAttack(int team) const;

    // ---- state
    int myTeam() const { return _myTeam; }
    int enemeyTeam() const { return _enemeyTeam; }
    int team1() const { return _team1; }
    int team2() const { return _team2; }
    const EncounterVO& evo() const { return _evo; }
    bool isRunning() const { return _isRunning; }
    bool isFirstHalf() const { return _isFirstHalf; }
    int currentTime() const { return _currentTime; }
    int totalTime() const { return _totalTime; }
    bool isExtraMatchTime() const { return _isExtraMatchTime; }
    bool isWaitingPlayerOperate() const { return _isWaitingPlayerOperate; }
    int playerControlTimes() const { return _playerControlTimes; }
    int playerShootTimes() const { return _playerShootTimes; }
    MatchEventManager& eventManager() const { return *_eventManager; }
    // Seconds a row stays: 1.2 at speed 1, 0.9 at 0.5, 0.66 at 0.1.
    float eventShowTime() const { return _eventShowTime * (0.5f + 0.5f * timeScale); }
    // The minute as shown: plus 45 in the second half, plus 90 in extra time.
    int currentFullTime() const;
    MatchEventVO* currentMatchEvent() const;
    // Chances still to come after this minute, outside extra time.
    int leftOpponenetChance() const;
    int leftMyChance() const;
    int leftMyShootChance() const;
    int myTeamGoals() const;
    int opponentTeamGoals() const;

    bool paused = false;  // an item screen is open over the match
    std::vector<LeagueReplayData> replays;
    MatchResult result;
    float timeScale = 0.5f;       // 1 normal, 0.5 fast, 0.1 fastest
    float oneMinutesTime = 0.3f;  // seconds of one match minute at speed 1
    std::vector<MatchEventVO> passedEventList;
    std::string kickScene = "KickScene";
    bool needWaitGT = false;  // the goal-attempt offer is open

protected:
    void awake() override;
    void onDestroy() override;

private:
    Routine tick();
    Routine tickForET();
    Routine addMatchEvent(MatchEventVO* vo);
    Routine showEndEvent(const MatchEventVO& vo);
    Routine showGoalEvent(MatchEventVO& vo);
    Routine waitForPlayerOprate(MatchEventVO& vo);
    Routine waitForGT();
    Routine attackStep(const MatchEventVO& vo);
    Routine send(const char* message, const MatchEventVO* vo, float wait);
    Routine waitWhilePaused();

    void applyMinuteRules(MatchEventVO& vo) const;
    void countWin(MatchEventVO& vo);
    void countLoss(const MatchEventVO& vo);
    void recordAIAssist(int team);
    bool isPlayerMoment(const MatchEventVO& vo) const;
    bool attackBoostSkips(const MatchEventVO& vo) const;
    template <class Test>
    int countLeft(Test test) const;
    // p of the no-goal threshold before the difficulty factor.
    float noGoalFigure(const MatchEventVO& vo, float d, float a) const;
    float noGoalThreshold(float p, float d, float a) const;

    static inline MatchSimulator* _instance = nullptr;
    MatchEventManager* _eventManager = nullptr;
    bool _isCup = false;
    int _team1 = 0;
    int _team2 = 0;
    int _myTeam = 0;
    int _enemeyTeam = 0;
    EncounterVO _evo;
    bool _isRunning = false;
    float _eventShowTime = 1.2f;
    int _currentTime = 0;
    int _totalTime = 45;
    bool _isFirstHalf = true;
    bool _isExtraMatchTime = false;
    int _etEventNum = 0;
    bool _goalInET = false;
    int _playerControlTimes = 0;
    int _playerShootTimes = 0;
    bool _isWaitingPlayerOperate = false;
    bool _gtUsed = false;
};

}  // namespace brv
