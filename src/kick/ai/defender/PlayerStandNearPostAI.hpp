#pragma once
// A defender waiting by the near post at a corner: once the kick is in play he keeps turned to
// the ball and joins play (with two thirds of his usual reaction delay) after reactTime of play
// or at once when the ball comes within 6 m; the end of the attempt takes him straight to his
// reaction.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PlayerMove;
class Transform;

class PlayerStandNearPostAI : public BaseAI {
public:
    static constexpr float kTurn = 4.0f;  // degrees a frame toward the ball, at most
    static constexpr float kNear = 6.0f;  // metres to the ball
    static constexpr float kReactMultiper = 0.65f;

    Transform* _myTrams = nullptr;
    Transform* _ballTrans = nullptr;
    PlayerMove* _moveComp = nullptr;
    float passedTime = 0.0f;  // seconds of play spent waiting
    float reactTime = 1.5f;   // seconds of play before he joins in

protected:
    void start() override;
    void onUpdate() override;
};

}  // namespace brv
