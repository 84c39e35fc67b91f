#pragma once
// Chooses a defender's reaction in the frame his main state sees a goal: at rest on a pass
// level; otherwise the one close to the ball fetches it from the net and kicks it away, the
// others are sad.

namespace brv {

class BaseAI;
class BasePlayer;
struct LevelData;
class Transform;

class SetEnemeyAIWhenGoalCommand {
public:
    static constexpr float kLate = 1.5f;   // game seconds after the goal
    static constexpr float kReach = 5.0f;  // metres to the ball, at most

    void excute(BaseAI& ai, const LevelData& levelData, BasePlayer& player, Transform& ballTrans);

    // Whether he may still go for the ball: near it, on the ground, and not beyond it late on.
    static bool canKickAgain(const BasePlayer& player, const Transform& ballTrans);
};

}  // namespace brv
