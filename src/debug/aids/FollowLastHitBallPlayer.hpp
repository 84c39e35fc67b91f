#pragma once
// A marker for developers over the player who touched the ball last: every frame the object
// moves 3 units straight above that player, and its renderer is off while nobody has touched
// the ball. Development runs only; in any other run it removes its object when created.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class FollowLastHitBallPlayer : public Component {
public:
    static constexpr float kHeight = 3.0f;  // world units above the player's position

    Handle<GameObject> lastHitBallPlayer;  // copied from the kick session every frame

protected:
    void awake() override;
    void update() override;
};

}  // namespace brv
