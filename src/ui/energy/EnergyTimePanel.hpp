#pragma once
// The unlimited-energy item's countdown under the top bar's energy: the time left of its day on
// the device clock, redrawn every frame once the game has run a second.

#include "engine/core/Component.hpp"

namespace brv {

class EnergyTimePanel : public Component {
public:
    static constexpr double kWarmUp = 1.0;  // real s after start before the text follows

    // Shows the time left in the child text "Text"; nothing without a loaded career.
    void tick();

protected:
    void update() override;
};

}  // namespace brv
