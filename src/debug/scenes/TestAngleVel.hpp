#pragma once
// Spins the rigid body of its object about its own x axis at one radian a second: every frame
// the body's angular velocity (radians a second, world axes) is set to its rotation applied to
// the x axis, so the axis turns with the body and the spin stays steady.

#include "debug/scenes/TestComponent.hpp"

namespace brv {

class TestAngleVel : public TestComponent {
protected:
    void start() override;
    void update() override;
};

}  // namespace brv
