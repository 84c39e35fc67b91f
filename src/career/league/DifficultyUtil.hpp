#pragma once
// How hard the player's match is: kind in the first rounds of the first season, harder with
// the season, the round and the league's difficulty (3 for cup and event matches). One
// question per operation; the draws use the engine's generator, so two calls in one round can
// answer differently. Keeps no state.

#include <functional>

#include "career/league/EncounterVO.hpp"

namespace brv {

class DifficultyUtil {
public:
    // Facts of lower layers, wired by the application: a shoe in use gives an extra teammate;
    // the kick scene runs in league mode. Both read false until wired.
    static inline std::function<bool()> extraTeammate;
    static inline std::function<bool()> kickSceneInLeagueMode;

    static int LeagueDifficulty();
    static int getEnemeyMaxGoals();
    static int getEnemeyMaxMoreGoals();
    static float bigBallSlow();
    static int getPassFriendNum();
    static int getPassDifficulty() { return LeagueDifficulty(); }
    static int getCornorDifficulty() { return LeagueDifficulty(); }
    static int getPassDefenderNum();
    static bool useWind();
    static bool ballDontMoveInPass();
    static int getDribbleDefenderNum();
    static int getShootDefenderNum();
    static bool noFriendForShoot();
    static int getEaseShootTimes(int enemeyTeam);
    static int getCornorEnemeyNum();
    static bool onlyNormalShoot();
    // The share of the opponent's goals that stand, by the player's misses against his chances.
    static float getGoalRatioByPlayerMiss(int miss, int totalChance, const EncounterVO& evo);
};

}  // namespace brv
