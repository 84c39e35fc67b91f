#pragma once
// One event of the match timeline: its minute within its part of the match, the attacking
// team, whether it is one of the player's own moments, its kind and its outcome.

#include "data/match/KickType.hpp"

namespace brv {

struct MatchEventVO {
    // Every field zero or false, and a drawn kind of kick.
    MatchEventVO();

    bool needIngore = false;
    int time = 0;  // minute within its half (1..53) or extra time (0..36)
    int attackTeam = 0;
    bool playerTrigger = false;  // played in the kick scene
    KickType action = KickType::NORMAL;
    bool isEndEvent = false;
    bool isStartEvent = false;
    bool isWin = false;
    bool isMyPlayerAssist = false;
    bool isMyPlayerGoal = false;
    bool isMyFault = false;
    int passNum = 0;
    int shootPlayerDex = 0;  // the computer scorer's index among the attackers
    int assitPlayerDex = 0;
    bool isFirstHalf = false;
    int homeTeam = 0;
    int awayTeam = 0;
    int myTeam = 0;
    bool fromPassOrDribble = false;
    bool isGoalAttempt = false;  // the extra goal attempt bought at the end of the second half
    bool isExtraTime = false;

    // The overall minute: plus 90 in extra time, plus 45 in the second half.
    int fullTime() const;
    int defenceTeam() const { return attackTeam == homeTeam ? awayTeam : homeTeam; }
    bool isPass() const { return action == KickType::PASS; }
    bool isDribble() const { return action == KickType::DRIBBLE; }

    // The kind of a new chance from a draw r in 0..100: penalty 2 %, free kick 10 %, side-line
    // ball 8 %, corner 5 %, open play 75 %; never a pass or a dribble.
    static KickType kickTypeFor(float r);
};

}  // namespace brv
