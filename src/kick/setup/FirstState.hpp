#pragma once
// The behaviour a placed figure starts with, as the scene set-up chose it, with the values that
// state is given. The user's player starts his shot state from it, his teammates and the keeper
// their own states, as do the wall players and the post defender; a wall dummy, which has no
// behaviour, stands braced in the resting pose of its state.

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.hpp"

namespace brv {

enum class FirstStateKind {
    DribblingAI,  // the user's player in the dribbling challenge
    FreeKickAI,   // the user's player at a set piece
    DribbleKickAI,
    DirectShootAI,  // meets an incoming ball
    RunToShootAI,
    FriendPlayerAI,
    FriendPlayerMoveForwardAI,
    PlayerWallAI,
    PlayerStandNearPostAI,
    EnemeyPlayerInitAI,
    KeeperAI,
    KeeperPenaltyAI,
};

class FirstState : public Component {
public:
    FirstStateKind kind = FirstStateKind::FriendPlayerAI;
    glm::vec3 posRatio{0.0f};  // FriendPlayerMoveForwardAI: where he starts, as a level ratio
    bool avoidBall = false;    // PlayerWallAI: this wall player steps away from the ball

    explicit FirstState(FirstStateKind k) : kind(k) {}
    // The resting pose that fits the state.
    static std::string_view restPose(FirstStateKind kind);

    // The keeper starts his own states as his marker is added, so that the scene set-up
    // places him after his state has taken its spot; a kicker who waits for a coming ball
    // closes the drag from then on.
    void awake() override;

protected:
    void start() override;

private:
    // The user's player and his teammates start their states; true when this marker started one.
    bool startKicker();
    // The wall players and the post defender start their states; true when this one did.
    bool startDefender();
};

}  // namespace brv
