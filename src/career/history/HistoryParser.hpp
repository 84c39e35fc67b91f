#pragma once
// Statistics and achievements of one season record: sums, ratios, runs, the biggest results and
// the season's titles. Read-only and computed on each call; the history screens, the contract
// result, the inbox rules and the career totals read a season through it. Main thread only.

#include <optional>
#include <vector>

#include "data/save/HistroyVO.hpp"

namespace brv {

class HistoryParser {
public:
    explicit HistoryParser(HistroyVO history) : vo(std::move(history)) {}

    const HistroyVO vo;

    const std::vector<RoundRecords>& roundRecords() const { return vo.roundRecords; }
    int playerGoals() const;
    int playerMiss() const;
    int playerAssist() const;
    int playerFreeKickGoals() const;
    int playerFreeKickMiss() const;
    // Not a number without free kicks (the history screen shows 0 %).
    float playerFreeAccuracy() const;
    int sucessPasses() const;
    int failPasses() const;
    float passSucessRatio() const;  // 0 without passes
    int sucessDribbles() const;
    int failDribbles() const;
    float dribbleSucessRatio() const;  // 0 without dribbles
    float playerAccurate() const;      // goals per shot; 0 without shots
    float avergyGoals() const;         // per match; 0 without matches
    float avergyAssists() const;
    int starManNum() const;
    int hatTrickNum() const;  // matches with three or more goals of the player
    int mostGolas() const;
    int myTeamGoals() const;
    int myTeamLoseGoals() const;
    // The win (loss) by the largest margin, the first of equal ones; none without a win (loss).
    std::optional<RoundRecords> biggestWin() const;
    std::optional<RoundRecords> biggestLose() const;
    // Longest runs of matches won, not lost, with a goal, with an assist.
    int consecutiveWin() const;
    int consecutiveDrawOrWin() const;
    int consecutiveGoal() const;
    int consecutiveAssist() const;
    bool haveKeyGoal() const;
    // The season holds at least as many matches as its league has rounds.
    bool isLeagueDone() const;
    bool isChampion() const;
    bool isTopScorer() const;
    bool isFreeKicker() const;
    bool isPerfectForward() const;
    // Champion of a top-division league who also won every cup of the season, once every cup
    // of the running career with the player's side in it is over.
    bool isBestPlayerOfYear() const;
    // The same from the record alone, for a stored season: its cups were over when it was
    // stored, whatever the running career's cups are doing now.
    bool isBestSeasonOfYear() const;

private:
    int sum(int RoundRecords::*field) const;
    int count(bool (*test)(const RoundRecords&)) const;
    int longestRun(bool (*test)(const RoundRecords&)) const;
    std::optional<RoundRecords> biggest(bool won) const;
    int totalRounds() const;  // of the season's league; a large number for an unknown league
    int matches() const { return static_cast<int>(vo.roundRecords.size()); }
};

}  // namespace brv
