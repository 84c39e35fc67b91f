#pragma once
// Marks the teammate whose reception wins a pass level and whose goal or assist counts for the
// career player in a league shot.

#include "engine/core/Component.hpp"

namespace brv {

class TargetPlayerFlag : public Component {
public:
    bool hitBall = false;  // the flagged teammate has touched the ball
};

}  // namespace brv
