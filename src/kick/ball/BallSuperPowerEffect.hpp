#pragma once
// The trail of a super-power shot, on a child of the ball. In play it shows while the attempt
// is open, the shot is taken with super power, the ball has hit nothing yet and still flies
// faster than 8 m/s; its start and end go to the replay through the ball's replayEvent. In a
// replay it follows isSuperPowerOnInReplay, which the playback sets from those events. Without
// shoes that give super power it switches itself off outside replays.
//
// The trail itself is the `particle` object: active while the trail runs.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Ball;
class Rigidbody;

class BallSuperPowerEffect : public Component {
public:
    static constexpr float kMinSpeed = 8.0f;  // m/s

    Handle<GameObject> particle;
    bool isSuperPowerOnInReplay = false;

    bool showing() const { return _showing; }

    void start() override;
    void lateUpdate() override;

private:
    Ball* ball = nullptr;
    Rigidbody* _rig = nullptr;
    bool _showing = false;

    static bool inReplay();
    bool shouldShow() const;
    void show(bool on);
};

}  // namespace brv
