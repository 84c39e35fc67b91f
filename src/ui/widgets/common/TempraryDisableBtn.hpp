#pragma once
// Keeps a new screen's button from taking taps for its first seconds (against taps meant for the
// screen before), then removes itself.

#include "engine/core/Component.hpp"

namespace brv {

class TempraryDisableBtn : public Component {
public:
    static constexpr float kDisabledTime = 3.0f;  // s of game time

protected:
    void start() override;
};

}  // namespace brv
