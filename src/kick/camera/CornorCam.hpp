#pragma once
// A camera from beyond a touch line, looking across the pitch (the left one along +x, the right
// one along -x), for corners and balls from the side line. It settles with its goal-side edge
// 3 m behind the goal line. Once a teammate has received the ball in front of the goal it hands
// the view to the forward camera, which then takes over for the shot.

#include "kick/camera/ACam.hpp"

namespace brv {

class CornorCam : public ACam {
public:
    static constexpr float kHandOverDelay = 0.5f;  // seconds after a win before anything moves

    bool isLeftCam = true;

    void init() override;
    void putBall(GameObject& door, GameObject& ball) override;
    bool isCornorCam() const override { return true; }
    // Whether the ball lies where the forward camera can show it with the goal.
    bool canSwitchToForwardCam() const;
    void switchToForwardCam();

protected:
    void update() override;
};

}  // namespace brv
