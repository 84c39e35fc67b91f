// The player's career totals, market value, the teams of a league and this season's titles.
#include <algorithm>
#include <cmath>

#include "base/math/Easings.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

// Market value: points reach the top value at kTopPoints; values in coins.
constexpr float kTopPoints = 250000.0f;
constexpr float kLowestValue = 100000.0f;
constexpr float kTopValue = 300000000.0f;

// Points for the final league place.
int placePoints(int teamOrder) {
    // A season without a valid place earns as much as places 7 to 10.
    if (teamOrder < 1) return 80;
    constexpr int kTopSix[] = {400, 300, 250, 200, 150, 120};
    if (teamOrder <= 6) return kTopSix[teamOrder - 1];
    if (teamOrder <= 10) return 80;
    if (teamOrder <= 15) return 50;
    return 30;
}

// Points for a cup placing code: winner, runner-up, then the last 4, 8 and 16 (the last only in
// the given cups). Codes below 1 (not in the cup) earn nothing.
int placingPoints(int order, int first, int second, int four, int eight, int sixteen) {
    if (order < 1) return 0;
    if (order == 1) return first;
    if (order == 2) return second;
    if (order <= 4) return four;
    if (order <= 8) return eight;
    if (order <= 16) return sixteen;
    return 0;
}

// Points for the player's rank among a cup's scorers: only ranks 1 to 3 earn any, so a player
// who did not score (rank -1) or is not ranked (0) gets nothing.
int scorerPoints(int goalOrder, int first, int second, int third) {
    if (goalOrder == 1) return first;
    if (goalOrder == 2) return second;
    if (goalOrder == 3) return third;
    return 0;
}

// Goals, assists and matches of a season record, weighted by its difficulty.
int playPoints(const HistroyVO& season) {
    // At difficulty 3, 20 goals, 10 assists and 30 matches give 600 + 90 + 90 = 780 points.
    HistoryParser p(season);
    int d = season.diffculty;
    return p.playerGoals() * d * 10 + p.playerAssist() * d * 3 +
           d * static_cast<int>(season.roundRecords.size());
}

}  // namespace

HistroyVO StatisticsUtil::runningSeason() { return MakeHistroyVOUtil::make(career()); }

// The running season, when there is one, is the last element, and withRunning reports that it is
// there. getMarketValue depends on both to take it off the end again.
std::vector<HistroyVO> StatisticsUtil::careerSeasons(bool& withRunning) {
    auto stored = CookieForHistory::getHistory(career().saveSlotID);
    // A slot without stored history starts from an empty list.
    std::vector<HistroyVO> seasons = stored ? std::move(*stored) : std::vector<HistroyVO>{};
    withRunning = !career().retired;
    if (withRunning) seasons.push_back(runningSeason());
    return seasons;
}

TotalLeagueRecordInfo StatisticsUtil::getTotalRecordInfo() {
    TotalLeagueRecordInfo info;
    bool withRunning = false;
    // The running season is summed like a stored one, so withRunning is not read here, and the
    // last entries of leagueLevels and teamOrders can belong to a season still being played.
    for (const HistroyVO& h : careerSeasons(withRunning)) {
        HistoryParser p(h);
        info.goals += p.playerGoals();
        info.assists += p.playerAssist();
        info.matchs += static_cast<int>(h.roundRecords.size());
        if (p.isTopScorer()) info.topScorerLevelList.push_back(h.diffculty);
        if (p.isChampion()) info.championLevelList.push_back(h.diffculty);
        info.leagueLevels.push_back(h.diffculty);
        info.teamOrders.push_back(h.teamOrder);
        // Cup figures are kept apart from the league records and are added on top of them.
        for (const CupHistoryVO& q : h.cupRecords) {
            info.goals += q.playerGoals;
            info.assists += q.playerAssists;
            info.matchs += q.playedRounds;
            const CupVO* cup = CupConfProxy::instance().getCupVO(q.cupID);
            // A title in a cup missing from the table still counts, at level 0, whereas
            // cupValuePoints gives such a cup no points.
            int level = cup ? cup->difficulty : 0;
            if (q.goalOrder == 1) info.topScorerLevelList.push_back(level);
            if (q.order == 1) info.championLevelList.push_back(level);
        }
    }
    return info;
}

int StatisticsUtil::cupValuePoints(const CupHistoryVO& q) {
    const CupVO* cup = CupConfProxy::instance().getCupVO(q.cupID);
    if (!cup) return 0;
    // National cups pay fixed amounts, whatever their difficulty. The last 16 earn points only
    // from 17 teams up, since in a smaller cup every entrant would be among them: order 12 brings
    // 300 in a cup of 32 and nothing in a cup of 16.
    if (cup->isNationalMatch) {
        int sixteen = cup->maxTeams >= 17 ? 300 : 0;
        return placingPoints(q.order, 2000, 1600, 1000, 600, sixteen) +
               scorerPoints(q.goalOrder, 1000, 400, 200);
    }
    // Club cups scale with difficulty: at 2, winning brings 800 and leading the scorers another
    // 400.
    int c = cup->difficulty;
    return placingPoints(q.order, 400 * c, 320 * c, 240 * c, 180 * c, 120 * c) +
           scorerPoints(q.goalOrder, 200 * c, 160 * c, 100 * c);
}

int StatisticsUtil::seasonValuePoints(const HistroyVO& season) {
    // The league place is weighted by difficulty here, while cupValuePoints applies its own
    // weights. First place at difficulty 3 adds 1,200.
    int v = playPoints(season) + season.diffculty * placePoints(season.teamOrder);
    for (const CupHistoryVO& q : season.cupRecords) v += cupValuePoints(q);
    return v;
}

int StatisticsUtil::getMarketValue() {
    bool withRunning = false;
    std::vector<HistroyVO> seasons = careerSeasons(withRunning);
    long long v = 0;
    // The running season counts its matches only: no place or cup yet.
    if (withRunning) {
        v += playPoints(seasons.back());
        // Taken out so that the loop below does not count its matches a second time.
        seasons.pop_back();
    }
    for (const HistroyVO& h : seasons) v += seasonValuePoints(h);
    // Points move the value in a straight line from the lowest to the top value, and those beyond
    // kTopPoints add nothing.
    float m = v < 0 ? kLowestValue
                    : kLowestValue + std::min(static_cast<float>(v) / kTopPoints, 1.0f) *
                                         (kTopValue - kLowestValue);
    m = std::clamp(std::ceil(m), kLowestValue, kTopValue);
    // The easing lifts the lower part of the range most. Without points m is 100,000 and the
    // result 157,080; 125,000 points give an m of about 150 million and a result of about 212
    // million.
    return static_cast<int>(std::ceil(Easings::SineEaseOut(m / kTopValue) * kTopValue));
}

StatisticsUtil::TeamList StatisticsUtil::getTeamList(const std::string& leagueIndex) {
    TeamList out;
    const TeamStatusList* list = career().teamsStatus.find(leagueIndex);
    if (!list) return out;
    // Clubs without a configured record are left out, so the result can be shorter than the
    // league's table and its indexes need not match.
    for (const auto& t : *list)
        if (auto vo = t ? TeamsConfigProxy::instance().getTeamVOByID(t->id) : nullptr)
            out.push_back(vo);
    return out;
}

StatisticsUtil::TeamList StatisticsUtil::getAllTeamList() {
    TeamList out;
    for (const auto& [index, teams] : career().teamsStatus) {
        TeamList league = getTeamList(index);
        out.insert(out.end(), league.begin(), league.end());
    }
    return out;
}

float StatisticsUtil::playerAccurate() { return HistoryParser(runningSeason()).playerAccurate(); }

bool StatisticsUtil::isFreeKicker() {
    HistoryParser p(runningSeason());
    // Shots are all goals plus misses, not free kicks alone. 6 free-kick goals in 10 shots reach
    // the 0.6 share, 6 in 11 do not. The check for 5 goals comes first, so the division is not
    // reached with fewer.
    int shots = p.playerGoals() + p.playerMiss();
    int goals = p.playerFreeKickGoals();
    return goals >= 5 && static_cast<float>(goals) / static_cast<float>(shots) >= 0.6f;
}

bool StatisticsUtil::isPerfectForward() {
    HistoryParser p(runningSeason());
    const auto& records = career().records;
    // An assist is enough to carry a match without a goal. With no matches recorded this is true,
    // and the goal total alone decides.
    bool everyMatch = std::none_of(records.begin(), records.end(), [](const RoundRecords& r) {
        return r.playerGoals == 0 && r.assist == 0;
    });
    // The season length of the league the club's record is in, which is the one it played.
    auto mine = career().myTeamStatus();
    const LeagueVO* league =
        mine ? LeagueConfProxy::instance().getLeagueVOByIndex(mine->leagueIndex) : nullptr;
    const int rounds = league ? league->totalRounds : myLeaguetotalRounds();
    // In a season of 38 rounds he needs at least 38 goals, so a match with only an assist must be
    // made up for in another.
    return p.playerGoals() >= rounds && everyMatch;
}

bool StatisticsUtil::haveHatTrick() { return HistoryParser(runningSeason()).hatTrickNum() > 0; }
bool StatisticsUtil::haveKeyGoal() { return HistoryParser(runningSeason()).haveKeyGoal(); }

bool StatisticsUtil::isCupChampion(bool national) {
    const LeagueStatusVO& vo = career();
    int side = national ? vo.myNationalTeam : vo.myTeam;
    // Without a team on this side there is nothing to win, and 0 must not be compared with a cup's
    // champion.
    if (side == 0) return false;
    for (const auto& cupState : vo.cupStatus) {
        const CupVO* cup = cupState ? CupConfProxy::instance().getCupVO(cupState->cupID) : nullptr;
        // The cup's table entry decides whether it is national, so a club title never counts as a
        // national one or the reverse.
        if (cup && cup->isNationalMatch == national &&
            CupSimulator::getCupChampion(*cupState) == side)
            return true;
    }
    return false;
}

bool StatisticsUtil::isLeagueCupChampion() { return isCupChampion(false); }
bool StatisticsUtil::isNationalCupChampion() { return isCupChampion(true); }

}  // namespace brv
