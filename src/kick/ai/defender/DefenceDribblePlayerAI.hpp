#pragma once
// A defender shadowing a dribbler: he turns with the holder and drifts along beside him, until
// he comes within 5 m of his goal line and defends in his main state. A pause, a goal, a loss or
// a held ball hand him over as they do any defender.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class BasePlayer;
class PlayerMove;
class Transform;

class DefenceDribblePlayerAI : public BaseAI {
public:
    static constexpr float kGoalLine = 5.0f;  // metres in front of it: he defends for real
    static constexpr float kTurnRate = 3.0f;  // of the way to the holder's facing per second
    static constexpr float kAhead = 1.5f;     // metres he steers ahead

    float maxSpd = 3.0f;  // m/s, the body's own top speed once started

protected:
    void start() override;
    void onUpdate() override;

private:
    bool handOver();
    void shadow(const GameObject& holder);

    BasePlayer* _body = nullptr;
    PlayerMove* _move = nullptr;
    Transform* _ballTrans = nullptr;
    Transform* _doorTrans = nullptr;
    float _height = 1.8f;  // metres
};

}  // namespace brv
