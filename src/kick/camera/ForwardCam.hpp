#pragma once
// The camera behind the ball, looking at the goal. It stands across the pitch where the level's
// forward placement says (level with the goal, to one side, or drawn), and in pass and dribble
// levels backs off into open play by a drawn distance. Its draws come from its own sequence,
// seeded from the game state, so a level looks the same each time it is played.

#include <optional>

#include "base/random/Randomor.hpp"
#include "kick/camera/ACam.hpp"

namespace brv {

class ForwardCam : public ACam {
public:
    static constexpr float kFollowDelay = 0.35f;  // seconds after the win

    void init() override;
    void putBall(GameObject& door, GameObject& ball) override;
    // Sets only the camera's x.
    void setInitPosForX(ForwardCamType type);
    // Pass and dribble levels: 18 to 48 m farther from the goal.
    void setInitPosForZ(bool passOrDribble);
    void getBoundary();

protected:
    void update() override { followHolder(kFollowDelay); }

private:
    std::optional<Randomor> randomor;
};

}  // namespace brv
