#pragma once
// The title screen's second panel: the ways into the kick scene alone, the challenge pages and
// the academy. It asks for the game's frame rate when it starts, as the title screen does.

#include "engine/core/Component.hpp"

namespace brv {

class StartView : public Component {
public:
    // Leaves the title screen for the challenge pages; it comes back when there are none.
    void goChallenge();
    // Enters the academy: the title screen leaves as the kick scene loads.
    void goAcademy();

protected:
    void awake() override;
    void start() override;
};

}  // namespace brv
