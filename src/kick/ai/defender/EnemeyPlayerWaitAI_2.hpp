#pragma once
// A waiting defender who watches the ball before the kick: the one nearest to it, within 10 m
// and on his feet, takes the alert pose facing it while the ball is ready to be played. He
// joins play in his main state as soon as the kick is in play.

#include "engine/routine/Routine.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"

namespace brv {

class EnemeyPlayerWaitAI_2 : public FriendPlayerWaitAI {
public:
    static constexpr float kFirstLook = 0.06f;  // game seconds after start-up
    static constexpr float kLookEvery = 0.03f;  // game seconds
    static constexpr float kNear = 10.0f;       // metres to the ball
    static constexpr float kAlertTurn = 0.3f;   // seconds of the gradual turn
    static constexpr float kStanding = 0.05f;   // metres: feet this low stand on the ground

    // Turns him gradually instead of at once.
    bool _isAlert = false;

    // Whether he is the defender nearest to the ball, on the ground, within 10 m of it.
    bool isWatcher() const;

protected:
    void start() override;
    void resetAI() override;

private:
    Routine watch();
    void look();
    int _watch = -1;
};

}  // namespace brv
