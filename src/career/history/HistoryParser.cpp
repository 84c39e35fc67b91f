/*
 * Derives a season's figures and titles from its stored matches, final orders and cup results.
 * Small helpers walk the rounds with a chosen field or test, and the public figures are built on
 * them. The titles combine those figures with the league table's data and stay false until the
 * season has its full number of matches. Only isBestPlayerOfYear also asks about the cups of the
 * running career.
 */
#include "career/history/HistoryParser.hpp"

#include <algorithm>
#include <limits>

#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {
namespace {

constexpr int kTopDifficulty = 3;

// An empty whole gives 0 rather than a division by zero.
float ratio(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// The member pointer picks which counter of each round is added up, so one loop serves all the
// totals.
int HistoryParser::sum(int RoundRecords::*field) const {
    int total = 0;
    for (const RoundRecords& r : vo.roundRecords) total += r.*field;
    return total;
}

// The test is a plain function pointer, so a lambda passed here can't capture anything.
int HistoryParser::count(bool (*test)(const RoundRecords&)) const {
    return static_cast<int>(std::count_if(vo.roundRecords.begin(), vo.roundRecords.end(), test));
}

// A run is compared with the best when it breaks, and once more after the loop for a run that
// lasts to the season's end. Win, win, loss, win, win, win gives 2 at the loss and 3 at the end.
int HistoryParser::longestRun(bool (*test)(const RoundRecords&)) const {
    int best = 0;
    int run = 0;
    for (const RoundRecords& r : vo.roundRecords) {
        if (test(r)) {
            ++run;
            continue;
        }
        best = std::max(best, run);
        run = 0;
    }
    return std::max(best, run);
}

// The margin starts at 0, so draws and results of the other kind don't qualify. The strict
// comparison keeps the earliest of equals: of 3-1, 4-2 and 2-0, all by two goals, 3-1 is returned.
std::optional<RoundRecords> HistoryParser::biggest(bool won) const {
    std::optional<RoundRecords> found;
    int margin = 0;
    for (const RoundRecords& r : vo.roundRecords) {
        int m = won ? r.myTeamGoals - r.opponentGoals : r.opponentGoals - r.myTeamGoals;
        if (m > margin) {
            margin = m;
            found = r;
        }
    }
    return found;
}

// For an unknown league the largest int keeps isLeagueDone false, and with it the titles that
// depend on it.
int HistoryParser::totalRounds() const {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.leagueIndex);
    return league ? league->totalRounds : std::numeric_limits<int>::max();
}

int HistoryParser::playerGoals() const { return sum(&RoundRecords::playerGoals); }
int HistoryParser::playerMiss() const { return sum(&RoundRecords::playerMiss); }
int HistoryParser::playerAssist() const { return sum(&RoundRecords::assist); }
int HistoryParser::playerFreeKickGoals() const { return sum(&RoundRecords::freeKickGoal); }
int HistoryParser::playerFreeKickMiss() const { return sum(&RoundRecords::freeKickMiss); }
int HistoryParser::sucessPasses() const { return sum(&RoundRecords::passSucess); }
int HistoryParser::failPasses() const { return sum(&RoundRecords::passFail); }
int HistoryParser::sucessDribbles() const { return sum(&RoundRecords::dribbleSuccess); }
int HistoryParser::failDribbles() const { return sum(&RoundRecords::dribbleFail); }
int HistoryParser::myTeamGoals() const { return sum(&RoundRecords::myTeamGoals); }
int HistoryParser::myTeamLoseGoals() const { return sum(&RoundRecords::opponentGoals); }

// Not a number compares unequal even to itself, so a caller has to test for it with isnan before
// showing or comparing the result.
float HistoryParser::playerFreeAccuracy() const {
    int goals = playerFreeKickGoals();
    int shots = goals + playerFreeKickMiss();
    if (shots == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(goals) / static_cast<float>(shots);
}

float HistoryParser::passSucessRatio() const {
    return ratio(sucessPasses(), sucessPasses() + failPasses());
}
float HistoryParser::dribbleSucessRatio() const {
    return ratio(sucessDribbles(), sucessDribbles() + failDribbles());
}
float HistoryParser::playerAccurate() const {
    return ratio(playerGoals(), playerGoals() + playerMiss());
}
float HistoryParser::avergyGoals() const { return ratio(playerGoals(), matches()); }
float HistoryParser::avergyAssists() const { return ratio(playerAssist(), matches()); }

int HistoryParser::starManNum() const {
    return count([](const RoundRecords& r) { return r.isStarMan; });
}
int HistoryParser::hatTrickNum() const {
    return count([](const RoundRecords& r) { return r.playerGoals > 2; });
}
int HistoryParser::mostGolas() const {
    int most = 0;
    for (const RoundRecords& r : vo.roundRecords) most = std::max(most, r.playerGoals);
    return most;
}

std::optional<RoundRecords> HistoryParser::biggestWin() const { return biggest(true); }
std::optional<RoundRecords> HistoryParser::biggestLose() const { return biggest(false); }

// A match counts as won when it brought 3 points; the unbeaten run below accepts any points above
// 0, so draws extend it.
int HistoryParser::consecutiveWin() const {
    return longestRun([](const RoundRecords& r) { return r.points == 3; });
}
int HistoryParser::consecutiveDrawOrWin() const {
    return longestRun([](const RoundRecords& r) { return r.points > 0; });
}
int HistoryParser::consecutiveGoal() const {
    return longestRun([](const RoundRecords& r) { return r.playerGoals > 0; });
}
int HistoryParser::consecutiveAssist() const {
    return longestRun([](const RoundRecords& r) { return r.assist > 0; });
}
bool HistoryParser::haveKeyGoal() const {
    return count([](const RoundRecords& r) { return r.keyGoals > 0; }) > 0;
}

bool HistoryParser::isLeagueDone() const { return matches() >= totalRounds(); }
bool HistoryParser::isChampion() const { return isLeagueDone() && vo.teamOrder < 2; }
bool HistoryParser::isTopScorer() const { return isLeagueDone() && vo.scorerOrder == 1; }

// Needs at least 5 free-kick goals that make up 30 % of all the player's shots. With 5 of them, 16
// shots pass (0.3125) and 17 don't (0.294).
bool HistoryParser::isFreeKicker() const {
    int goals = playerFreeKickGoals();
    return isLeagueDone() && goals > 4 && ratio(goals, playerGoals() + playerMiss()) >= 0.3f;
}

// Asks for at least as many goals as the league has rounds and for no match without a goal or an
// assist. A match with only an assist is fine if other matches make up for the missing goal.
bool HistoryParser::isPerfectForward() const {
    bool everyMatch =
        count([](const RoundRecords& r) { return r.playerGoals == 0 && r.assist == 0; }) == 0;
    return isLeagueDone() && playerGoals() >= totalRounds() && everyMatch;
}

// The cup check looks at the running career, not at this record, so its answer for a stored season
// can change with the current cups.
bool HistoryParser::isBestPlayerOfYear() const {
    return isLeagueDone() && CupSimulator::isAllMyCupEnd() && isBestSeasonOfYear();
}

bool HistoryParser::isBestSeasonOfYear() const {
    if (!isLeagueDone() || vo.teamOrder != 1) return false;
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.leagueIndex);
    // A season without cups is ruled out here because all_of is true for an empty list and would
    // grant the title.
    if (!league || league->difficulty != kTopDifficulty || vo.cupRecords.empty()) return false;
    return std::all_of(vo.cupRecords.begin(), vo.cupRecords.end(),
                       [](const CupHistoryVO& c) { return c.order == 1; });
}

}  // namespace brv
