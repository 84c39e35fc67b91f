#pragma once
// Chooses a defender's reaction to a goal the user scored.
// TODO: the reactions themselves; until they exist the defender is left disappointed in his
// main state, which ends its frames while the goal stands.

#include "kick/figure/BasePlayer.hpp"

namespace brv {

class BaseAI;
class Transform;
struct LevelData;

class SetEnemeyAIWhenGoalCommand {
public:
    void excute(BaseAI& /*ai*/, const LevelData& /*levelData*/, BasePlayer& player,
                Transform& /*ballTrans*/) {
        if (!player.disableAni) player.disapoint();
    }
};

}  // namespace brv
