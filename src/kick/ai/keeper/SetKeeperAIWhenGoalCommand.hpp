#pragma once
// Chooses the keeper's reaction in the frame his main state sees a goal: a knee slide when he
// was running hard at the ball close by, a run to the post when he stands near it and faces
// it just after the goal, else a disappointed pose on the spot.

#include <glm/vec3.hpp>

namespace brv {

class KeeperAI;
class Transform;

class SetKeeperAIWhenGoalCommand {
public:
    static constexpr float kSlideFacing = 25.0f;  // degrees off the ball, below
    static constexpr float kSlideReach = 5.0f;    // metres to the ball on the ground, below
    static constexpr float kPostTime = 0.35f;     // game seconds after the goal, at most
    static constexpr float kPostReach = 4.0f;     // metres to the post's foot, at most
    static constexpr float kPostFacing = 60.0f;   // degrees off the post, below

    void excute(KeeperAI& ai, Transform& ballTrans);

private:
    static bool slides(KeeperAI& ai, glm::vec3 ball);
    static bool goesToPost(KeeperAI& ai);
};

}  // namespace brv
