#pragma once
// The pulsing hint on the cup tab of the competition screen, until the player has once switched
// that screen from league to cup (then for good). The pulse is the template's own animation,
// run while its "running" property is true; the flag is looked at every kCheckInterval.

#include "engine/core/Component.hpp"

namespace brv {

class CupHint : public Component {
public:
    static constexpr float kCheckInterval = 1.0f;  // s of game time

    bool pulsing() const { return _pulsing; }

protected:
    void start() override;

private:
    void check();
    void stop();

    bool _pulsing = true;
};

}  // namespace brv
