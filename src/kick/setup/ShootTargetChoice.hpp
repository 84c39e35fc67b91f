#pragma once
// Which teammate's goal counts for the career player in a league shot: the user's player
// (teammates entry 0) unless a teammate stands nearer the goal for a far ball, or a draw picks
// another; never anyone else on a free kick. The scene flags the chosen figure and shows the
// marker over him; when the choice is the user's player it counts as touched at once.

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "kick/level/LevelData.hpp"

namespace brv {

struct ShootTargetChoice {
    int index = 0;               // into the teammate list, the user's player first
    bool showMarker = false;     // the level has teammate positions
    bool hitBallAtOnce = false;  // the flagged figure counts as having touched the ball

    // teamMates are world positions in list order; nothing for an empty list. The draw among
    // the others uses the engine's generator and never picks the last teammate.
    static std::optional<ShootTargetChoice> choose(const LevelData& level,
                                                   const std::vector<glm::vec3>& teamMates);
};

}  // namespace brv
