#pragma once
// Prints the experience curve on start: for each level 1 to 150 a line of the level, the
// experience that reaches it and how much more that is than the level below needs.

#include "debug/scenes/TestComponent.hpp"

namespace brv {

class TestExp : public TestComponent {
protected:
    void start() override;
};

}  // namespace brv
