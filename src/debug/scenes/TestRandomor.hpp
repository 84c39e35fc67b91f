#pragma once
// Shows that the kick scene's random sequences repeat: on start it logs the first value in 0..1
// of a sequence for each of the seeds in kSeeds, in that order. Two runs in the same game state
// log the same four numbers.

#include <array>

#include "debug/scenes/TestComponent.hpp"

namespace brv {

class TestRandomor : public TestComponent {
public:
    static constexpr std::array<float, 4> kSeeds = {0.002f, 2.0f, 9997.0f, 9996999.0f};

protected:
    void start() override;
};

}  // namespace brv
