#pragma once
// On a screen's root: the screen is drawn a moment after it starts (once its rows and texts are
// set) and input is blocked meanwhile, against taps meant for the screen before. Real time, so a
// screen opened while the game clock stands still still appears.

#include "engine/core/Component.hpp"

namespace brv {

class DelayShow : public Component {
public:
    static constexpr float DELAY_SHOW = 0.085f;  // s

protected:
    void start() override;
};

}  // namespace brv
