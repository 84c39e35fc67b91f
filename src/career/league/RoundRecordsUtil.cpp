/*
 * Copies the player's own figures from a match result and turns the score round so that mySide
 * comes first.
 */
#include "career/league/RoundRecordsUtil.hpp"

namespace brv {

RoundRecords RoundRecordsUtil::fromResult(const MatchResult& r, int mySide, int round) {
    RoundRecords rec;
    rec.playerGoals = r.playerGoals;
    rec.playerMiss = r.playerMiss;
    rec.freeKickGoal = r.freeKickGoal;
    rec.freeKickMiss = r.freeKickMiss;
    rec.keyGoals = r.keyGoal;
    rec.assist = r.playerAssist;
    rec.passSucess = r.passSucess;
    rec.passFail = r.passFail;
    rec.dribbleSuccess = r.dribbleSucess;
    rec.dribbleFail = r.dribbleFail;
    rec.isStarMan = r.isManOfMatch();
    rec.myTeam = mySide;
    // A side other than team1 is taken as the away side, so mySide must be one of the two teams.
    // In a 1:2 match the away side gets 2 goals for, 1 against and 3 points.
    rec.isHome = mySide == r.team1;
    rec.opponentTeam = rec.isHome ? r.team2 : r.team1;
    rec.round = round;
    rec.points = r.isWin(mySide) ? 3 : r.isLose(mySide) ? 0 : 1;
    rec.myTeamGoals = rec.isHome ? r.team1Goals : r.team2Goals;
    rec.opponentGoals = rec.isHome ? r.team2Goals : r.team1Goals;
    return rec;
}

}  // namespace brv
