#pragma once
// TODO: taken over by the difficulty rules; only what the player's match asks is here. How kind
// the player's matches are: they harden with the season, the league week and the difficulty of
// the player's league.

#include <algorithm>
#include <string>

#include "career/league/EncounterVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

class DifficultyUtil {
public:
    // TODO: 3 while the session's encounter is a cup or event match.
    static int LeagueDifficulty() {
        const auto& career = CookieForLeague::currentLeagueData();
        if (!career) return 1;
        const LeagueVO* league =
            LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex);
        return league ? league->difficulty : 1;
    }
    // Cap on the opponent's goals in a league match.
    static int getEnemeyMaxGoals() {
        auto [s, r] = seasonAndRound();
        if (s == 1 && r < 2) return 0;
        if (s <= 3 && r < 4) return 1;
        if (s <= 3 && r <= 10) return 2;
        if (s <= 2 && r <= 25) return 3;
        return 4;
    }
    // Cap on the opponent's lead in a league match.
    static int getEnemeyMaxMoreGoals() {
        auto [s, r] = seasonAndRound();
        if (s == 1 && r < 4) return 0;
        if (s == 1 && r < 7) return 1;
        if (s == 1 && r <= 20) return 2;
        if (s == 2 && r < 4) return 2;
        return LeagueDifficulty() >= 3 ? 4 : 3;
    }
    // Shots at the player's first moments that are made easy against that opponent.
    static int getEaseShootTimes(int enemeyTeam) {
        auto [s, r] = seasonAndRound();
        if (s == 1 && r <= 10) return 1;
        const auto& career = CookieForLeague::currentLeagueData();
        auto team = TeamsConfigProxy::instance().getTeamVOByID(enemeyTeam);
        if (career && team && team->abilityOrder <= 5 &&
            team->initLeagueIndex == career->myLeagueIndex)
            return 0;
        return 1;
    }
    static bool onlyNormalShoot() {
        auto [s, r] = seasonAndRound();
        return s == 1 && r < 4;
    }
    // Factor on the opponent's no-goal threshold by the player's misses in this match.
    static float getGoalRatioByPlayerMiss(int miss, int totalChance, const EncounterVO& evo) {
        int t = std::max(std::min(totalChance - 3, 4), 1);
        int column = miss < t ? 3 : std::min(miss - t, 2);
        if (!evo.isLeague()) return kCupRatios[column];
        int d = LeagueDifficulty();
        if (d == 1) return kLeagueRatios[0][column];
        if (d == 2) return kLeagueRatios[1][column];
        if (d >= 3) return kLeagueRatios[2][column];
        return 1.0f;
    }

private:
    // Columns: misses equal to the allowance, one more, two or more, fewer.
    static constexpr float kCupRatios[4] = {0.7f, 0.5f, 0.0f, 1.0f};
    static constexpr float kLeagueRatios[3][4] = {
        {1.0f, 0.95f, 0.9f, 1.0f}, {0.9f, 0.8f, 0.75f, 1.0f}, {0.8f, 0.7f, 0.65f, 1.0f}};

    static std::pair<int, int> seasonAndRound() {
        const auto& career = CookieForLeague::currentLeagueData();
        return career ? std::pair{career->season, career->round} : std::pair{1, 1};
    }
};

}  // namespace brv
