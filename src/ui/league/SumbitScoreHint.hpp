#pragma once
// The ring over the career scores button, until the player first taps it: shown only once the
// career has something to post (a goal of the player, or a season behind it). The tap is stored
// so the ring never comes back.

#include "engine/core/Component.hpp"

namespace brv {

class SumbitScoreHint : public Component {
public:
    // The player's career deserves the ring and has not tapped it yet.
    static bool wanted();
    // The player has found the button: stored, and the ring hides.
    void onClick();

protected:
    void start() override;
};

}  // namespace brv
