#pragma once
// The kick scene's ball with everything it plays with: the drawn ball (tagged "ball"), a
// sphere collider and a body on the "ball" layer with the values of kick/scene/KickPhysics.hpp
// (no engine gravity: the ball applies its own), the flight (Ball), the prediction
// (MovePredict) and the shot (Shoot).

namespace brv {

class GameObject;

class KickBall {
public:
    // A resting ball at the origin under parent; the scene places it.
    static GameObject* build(GameObject* parent = nullptr);
};

}  // namespace brv
