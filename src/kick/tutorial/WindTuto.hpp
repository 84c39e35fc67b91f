#pragma once
// The wind hint of the academy: shown on the first level with wind that is not a dribble, once
// on this device (its flag is stored as it shows, so leaving without a touch does not bring it
// back), and gone as soon as the player drags more than kDragPixels from the press.

#include <string>

#include "engine/core/Component.hpp"
#include "kick/input/PointerDrift.hpp"

namespace brv {

class WindTuto : public Component {
public:
    static constexpr float kDragPixels = 30.0f;  // layout points
    std::string key = "wind_tuto1";

protected:
    void start() override;
    void update() override;

private:
    bool wanted() const;

    PointerDrift _drift;
};

}  // namespace brv
