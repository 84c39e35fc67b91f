#pragma once
// The note beside the replay controls that a tap on the picture changes the camera. It shows
// until the first press on this device and never again (the settings store remembers it).

#include "engine/core/Component.hpp"

namespace brv {

class SwithReplayCamHint : public Component {
public:
    static constexpr const char* kKey = "SwithReplayCamHint";

    void start() override;
    void update() override;
};

}  // namespace brv
