// The scorer and assister lists, the skill-point budget and the transfer window.
#include <algorithm>

#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

// Adds one entry per computer player of the league with a count above 0. names and counts are
// read in step; an index missing from either is skipped.
template <class Entry, class Names, class Counts, class Set>
void addComputerPlayers(const TeamStatusList& teams, Names names, Counts counts, Set set,
                        std::vector<Entry>& out) {
    const TeamsConfigProxy& table = TeamsConfigProxy::instance();
    for (const auto& team : teams) {
        auto vo = team ? table.getTeamVOByID(team->id) : nullptr;
        if (!vo) continue;
        // The callers' lambdas return const auto& so that these lists are read in place; a plain
        // auto return would copy them for each club.
        const std::vector<std::string>& n = names(*vo);
        const std::vector<int>& c = counts(*team);
        for (size_t i = 0; i < std::min(n.size(), c.size()); ++i) {
            if (c[i] <= 0) continue;
            Entry e;
            e.name = n[i];
            e.team = team->id;
            set(e, c[i]);
            out.push_back(e);
        }
    }
}

template <class Entry>
int placeOfPlayer(const std::vector<Entry>& sorted) {
    // Expects a sorted list with at most one entry marked isPlayer; the place found depends on the
    // order it is given.
    auto it = std::find_if(sorted.begin(), sorted.end(), [](const Entry& e) { return e.isPlayer; });
    return it == sorted.end() ? -1 : static_cast<int>(it - sorted.begin()) + 1;
}

}  // namespace

// The header only declares this template, so a call for a further entry type has to be made in
// this file, where the definition is visible.
template <class Entry>
void StatisticsUtil::sortByValue(std::vector<Entry>& list, int Entry::*value) {
    const LeagueStatusVO& vo = career();
    // Ten per goal (assist), so the one-point bonuses only break ties.
    auto key = [&](const Entry& e) {
        // With 7 goals, an entry of the player's club has key 71 and one of another club 70, while
        // 8 goals give 80. Teammates level on goals share a key, and std::sort promises no order
        // between them.
        return e.*value * 10 + (e.team == vo.myTeam ? 1 : 0) +
               (e.team == vo.myNationalTeam ? 1 : 0);
    };
    std::sort(list.begin(), list.end(),
              [&](const Entry& a, const Entry& b) { return key(a) > key(b); });
}

std::vector<PlayerScoreVO> StatisticsUtil::getTopScores(const std::string& leagueIndex, bool sort) {
    const LeagueStatusVO& vo = career();
    std::vector<PlayerScoreVO> list;
    if (const TeamStatusList* teams = vo.teamsStatus.find(leagueIndex)) {
        addComputerPlayers<PlayerScoreVO>(
            *teams, [](const TeamVO& t) -> const auto& { return t.attackPlayers; },
            [](const TeamStatusVO& t) -> const auto& { return t.aiPlayerGoals; },
            [](PlayerScoreVO& e, int n) { e.goals = n; }, list);
    }
    // The player's goals come from the career, not from aiPlayerGoals, so he is added separately.
    // Unsorted, he is the last entry.
    int goals = vo.playerGoals();
    if (leagueIndex == vo.myLeagueIndex && goals > 0)
        list.push_back({vo.myPlayerName, vo.myTeam, goals, true});
    if (sort) sortPlayerByGoals(list);
    return list;
}

void StatisticsUtil::sortPlayerByGoals(std::vector<PlayerScoreVO>& list) {
    sortByValue(list, &PlayerScoreVO::goals);
}

bool StatisticsUtil::isTopScorer() {
    auto mine = career().myTeamStatus();
    if (!mine) return false;
    auto list = getTopScores(mine->leagueIndex, true);
    int place = placeOfPlayer(list);
    // Goals are compared instead of places because a teammate level with the player may be sorted
    // ahead of him. He can therefore be top scorer while scorerOrder gives 2. A place above 0 also
    // means the list is not empty, as front() requires.
    return place > 0 && list[static_cast<size_t>(place - 1)].goals == list.front().goals;
}

int StatisticsUtil::scorerOrder() {
    auto mine = career().myTeamStatus();
    return mine ? placeOfPlayer(getTopScores(mine->leagueIndex, true)) : -1;
}

std::vector<PlayerAssitVO> StatisticsUtil::getTopAssister(const std::string& leagueIndex,
                                                          bool sort) {
    const LeagueStatusVO& vo = career();
    std::vector<PlayerAssitVO> list;
    if (const TeamStatusList* teams = vo.teamsStatus.find(leagueIndex)) {
        addComputerPlayers<PlayerAssitVO>(
            *teams, [](const TeamVO& t) -> const auto& { return t.middlePlayers; },
            [](const TeamStatusVO& t) -> const auto& { return t.aiPlayerAssits; },
            [](PlayerAssitVO& e, int n) { e.assits = n; }, list);
    }
    int assists = vo.playerAssists();
    if (leagueIndex == vo.myLeagueIndex && assists > 0) {
        // The fields are set by name, since the base part would need its own braces in an
        // initializer list; goals keeps its default of 0.
        PlayerAssitVO me;
        me.name = vo.myPlayerName;
        me.team = vo.myTeam;
        me.isPlayer = true;
        me.assits = assists;
        list.push_back(me);
    }
    if (sort) sortPlayerByAssits(list);
    return list;
}

void StatisticsUtil::sortPlayerByAssits(std::vector<PlayerAssitVO>& list) {
    sortByValue(list, &PlayerAssitVO::assits);
}

int StatisticsUtil::assistOrder() {
    return placeOfPlayer(getTopAssister(career().myLeagueIndex, true));
}

bool StatisticsUtil::isTopScorerInTeam() {
    const LeagueStatusVO& vo = career();
    int goals = vo.playerGoals();
    if (goals <= 0) return false;
    auto mine = vo.myTeamStatus();
    // Without a club record there is no teammate to compare with, so one goal is enough.
    if (!mine) return true;
    // A teammate level with the player is enough to make this false.
    return std::all_of(mine->aiPlayerGoals.begin(), mine->aiPlayerGoals.end(),
                       [&](int g) { return goals > g; });
}

int StatisticsUtil::totalSkills() { return career().skill ? career().skill->total() : 0; }

int StatisticsUtil::enableSkills() {
    // Every 5 assigned skill points use one level point.
    return ExpUtil::currentLevel() - 1 - totalSkills() / 5;
}

bool StatisticsUtil::isSKillFull() {
    const auto& s = career().skill;
    if (!s) return false;
    constexpr int top = GameConfig::SKILL_TOP_VALUE;
    // Each of the five skills must reach the cap; a high total does not make up for one below it.
    return s->power >= top && s->spin >= top && s->drop >= top && s->volly >= top &&
           s->dribble >= top;
}

// With 38 rounds the window opens in round 33 and has no upper limit here.
bool StatisticsUtil::isTransferOpen(int round) { return round >= myLeaguetotalRounds() - 5; }

int StatisticsUtil::myLeaguetotalRounds() {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex);
    return league ? league->totalRounds : 0;
}

}  // namespace brv
