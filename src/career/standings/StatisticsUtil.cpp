/*
 * Ranks the clubs of a league and derives places, promotion and relegation from the ranking.
 * Nothing is cached: a table is made by copying the league's list of records and sorting the copy,
 * so the career's own order stays as it was. placeIn is the shared step below getTeamOrder,
 * isInUpgrade and isInDegrade; it counts from 0 and gives -1 for an unlisted club. A caller with
 * several questions about one league can pass its sorted table and save a sort each time.
 */
#include "career/standings/StatisticsUtil.hpp"

#include <algorithm>
#include <cstdint>

#include "base/log/Log.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

// Points weigh more than any goal difference a season can bring.
constexpr std::int64_t kPointsWeight = 100000;

// The defaulted comparison goes through the members in declaration order, so points must stay
// before mine; true ranks above false.
struct TableKey {
    std::int64_t points;  // points x kPointsWeight + goal difference
    bool mine;            // the player's club, ahead of clubs with the same key
    // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison has no null to replace
    auto operator<=>(const TableKey&) const = default;
};

// 30 points with a goal difference of -5 give 2,999,995, still above 29 points with +40, which
// give 2,900,040.
TableKey keyOf(const TeamStatusVO& team, int myTeam) {
    return {team.points() * kPointsWeight + team.goals - team.beGoals, team.id == myTeam};
}

const TeamStatusList* leagueList(const LeagueStatusVO& career, const std::string& index) {
    return career.teamsStatus.find(index);
}

}  // namespace

const LeagueStatusVO& StatisticsUtil::career() {
    // Static, so that the reference handed out without a career stays valid after the return.
    static const LeagueStatusVO none;
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) {
        log::error("statistics asked without a career");
        return none;
    }
    return *data;
}

TeamStatusList StatisticsUtil::getSortedTeams(const std::string& leagueIndex) {
    const LeagueStatusVO& vo = career();
    const TeamStatusList* list = leagueList(vo, leagueIndex);
    if (!list) return {};
    TeamStatusList sorted = *list;
    std::sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return keyOf(*a, vo.myTeam) > keyOf(*b, vo.myTeam);
    });
    return sorted;
}

TeamStatusList StatisticsUtil::getSortedTeamsByAbility(const std::string& leagueIndex) {
    const TeamStatusList* list = leagueList(career(), leagueIndex);
    if (!list) return {};
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    auto ability = [&](const TeamStatusVO& t) {
        // A club without a configured record counts as strength 0.
        auto vo = teams.getTeamVOByID(t.id);
        return vo ? vo->ability : 0.0f;
    };
    TeamStatusList sorted = *list;
    std::sort(sorted.begin(), sorted.end(),
              [&](const auto& a, const auto& b) { return ability(*a) > ability(*b); });
    return sorted;
}

int StatisticsUtil::placeIn(int team, const TeamStatusList* sortedTeams, std::string& league) {
    league = WorldSimulator::getTeamLeagueIndex(team);
    // Declared outside the branch because sortedTeams may point to it until the return.
    TeamStatusList computed;
    if (!sortedTeams) {
        computed = getSortedTeams(league);
        sortedTeams = &computed;
    }
    auto it = std::find_if(sortedTeams->begin(), sortedTeams->end(),
                           [&](const auto& t) { return t && t->id == team; });
    return it == sortedTeams->end() ? -1 : static_cast<int>(it - sortedTeams->begin());
}

int StatisticsUtil::getTeamOrder(int teamID, const TeamStatusList* sortedTeams) {
    std::string league;
    int place = placeIn(teamID, sortedTeams, league);
    // An unlisted club gets 1, the same as the leader, so callers cannot tell the two apart.
    return place < 0 ? 1 : place + 1;
}

int StatisticsUtil::teamOrder() {
    const LeagueStatusVO& vo = career();
    auto mine = vo.myTeamStatus();
    if (!mine) return 1;
    TeamStatusList table = getSortedTeams(mine->leagueIndex);
    // The league named in the club's own record comes first; the career's league index is the
    // fallback when that one has no table.
    if (table.empty()) table = getSortedTeams(vo.myLeagueIndex);
    return getTeamOrder(vo.myTeam, &table);
}

// The team's league when it links to another league through that field, with the team's 0-based
// place in the table; null when it links to none (empty or itself) or the team is not listed.
const LeagueVO* StatisticsUtil::linkedLeague(int team, const TeamStatusList* sortedTeams,
                                             std::string LeagueVO::*link, int& place) {
    std::string index;
    place = placeIn(team, sortedTeams, index);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    if (!league || place < 0) return nullptr;
    const std::string& other = league->*link;
    return other.empty() || other == league->index ? nullptr : league;
}

bool StatisticsUtil::isInUpgrade(int team, const TeamStatusList* sortedTeams) {
    int place = 0;
    const LeagueVO* league = linkedLeague(team, sortedTeams, &LeagueVO::upLeagueIndex, place);
    // place counts from 0: with three promoted clubs, places 0, 1 and 2 qualify.
    return league && place < league->upTeamNum;
}

bool StatisticsUtil::isInDegrade(int team, const TeamStatusList* sortedTeams) {
    int place = 0;
    const LeagueVO* league = linkedLeague(team, sortedTeams, &LeagueVO::downLeagueIndex, place);
    // With 20 clubs and three relegated, place + 1 must exceed 17, so the 18th is the first in
    // danger. The size comes from the league's configuration, not from the table.
    return league && place + 1 > league->teamNum - league->downTeamNum;
}

}  // namespace brv
