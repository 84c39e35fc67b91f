#pragma once
// The bull's-eye hint of the first academy attempt on this device: shown once (a stored flag
// remembers it), and gone as soon as the player drags more than kDragPixels from the press.

#include <string>

#include "engine/core/Component.hpp"
#include "kick/input/PointerDrift.hpp"

namespace brv {

class BullEyeTuto : public Component {
public:
    static constexpr float kDragPixels = 30.0f;
    std::string key = "bulleye_tuto";

protected:
    void start() override;
    void update() override;

private:
    PointerDrift _drift;
};

}  // namespace brv
