/*
 * Builds sorted views of the season records without changing the order the career keeps. The team
 * functions fetch a copy of one league's list through leagueList and sort that, while the player
 * functions sort the caller's own vector in place through sortBy. Each order folds its tie-breaks
 * into one numeric key, and stable sorting leaves entries with equal keys in the order they came.
 */
#pragma once
// TODO: taken over by the standings; only what the cups need is here. League tables and
// player lists, sorted from the season records whenever they are asked for.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "career/season/PlayerAssitVO.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

class StatisticsUtil {
public:
    // Best first: points, goal difference, the player's club ahead on a tie.
    static TeamStatusList getSortedTeams(const std::string& leagueIndex) {
        // The list is a copy, but its entries point to the career's own records, so writing
        // through one changes the career.
        TeamStatusList list = leagueList(leagueIndex);
        const auto& career = CookieForLeague::currentLeagueData();
        const int mine = career ? career->myTeam : 0;
        auto key = [mine](const TeamStatusVO& t) {
            // Points outweigh any goal difference below 100000, and the 0.1 only decides between
            // clubs equal on both. With 60 points and +12 the key is 6000012, or 6000012.1 for the
            // player's club; 59 points and +40 give 5900040 and rank below.
            return static_cast<double>(t.points()) * 100000.0 + (t.goals - t.beGoals) +
                   (t.id == mine ? 0.1 : 0.0);
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
        return list;
    }
    // Strongest configured ability first.
    static TeamStatusList getSortedTeamsByAbility(const std::string& leagueIndex) {
        TeamStatusList list = leagueList(leagueIndex);
        auto ability = [](const TeamStatusVO& t) {
            auto vo = TeamsConfigProxy::instance().getTeamVOByID(t.id);
            // A club without a configuration record counts as ability 0.
            return vo ? vo->ability : 0.0f;
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return ability(*a) > ability(*b); });
        return list;
    }
    static void sortPlayerByGoals(std::vector<PlayerScoreVO>& list) {
        sortBy(list, [](const PlayerScoreVO& p) { return p.goals; });
    }
    static void sortPlayerByAssits(std::vector<PlayerAssitVO>& list) {
        sortBy(list, [](const PlayerAssitVO& p) { return p.assits; });
    }

private:
    static TeamStatusList leagueList(const std::string& leagueIndex) {
        const auto& career = CookieForLeague::currentLeagueData();
        if (!career) return {};
        const TeamStatusList* list = career->teamsStatus.find(leagueIndex);
        // An unknown league gives an empty list, the same as having no career.
        return list ? *list : TeamStatusList{};
    }
    template <class T, class Value>
    static void sortBy(std::vector<T>& list, Value value) {
        const auto& career = CookieForLeague::currentLeagueData();
        const int club = career ? career->myTeam : 0;
        const int nation = career ? career->myNationalTeam : 0;
        auto key = [&](const T& p) {
            // The factor 10 leaves room for the bonus of at most 2, so it settles ties only: 5
            // goals at the player's club give 51, ahead of 50 for 5 goals elsewhere but behind 60
            // for 6 goals.
            return value(p) * 10 + (p.team == club ? 1 : 0) + (p.team == nation ? 1 : 0);
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const T& a, const T& b) { return key(a) > key(b); });
    }
};

}  // namespace brv
