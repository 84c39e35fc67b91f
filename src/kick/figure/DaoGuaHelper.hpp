#pragma once
// Lifts a figure off the ground for an overhead kick and pulls it down again: at start it
// leaps at 5 m/s from 0.1 m up, then every physics step adds 0.2 m/s of downward speed on top
// of gravity, until it is back on the ground and at least 0.25 s have passed.

#include "engine/core/Component.hpp"

namespace brv {

class Rigidbody;
class BasePlayer;

class DaoGuaHelper : public Component {
public:
    static constexpr float kLeap = 5.0f;         // m/s upward
    static constexpr float kStartHeight = 0.1f;  // metres
    static constexpr float kPull = 0.2f;         // m/s a physics step
    static constexpr float kMinTime = 0.25f;     // game seconds

    void start() override;
    void fixedUpdate() override;

private:
    Rigidbody* _rig = nullptr;
    BasePlayer* _basePlayer = nullptr;
    double _startTime = 0.0;
    bool _done = false;  // removal waits for the end of the frame
};

}  // namespace brv
