#pragma once
// The level's wind on the ball: a steady force of windVel * 0.025 newtons while the ball is in
// the air (none up to 0.55 m above its resting height, full from 1.5 m) and the ball lets the
// wind act on it (dribbling keeps it off). With the ball's mass and the levels' winds of 0.2 to
// 1, a 1 s flight drifts 0.25 to 1.2 m. A level without wind switches the object off.
// Off in a replay.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Ball;
class Rigidbody;

class WindAffectBall : public Component {
public:
    static constexpr float kForcePerWind = 0.025f;

    Handle<GameObject> ball;  // the scene's ball; found by its tag when not set
    glm::vec3 windVel{0.0f};  // from the level at start

    // The share of the wind at the ball's height now: 0..1.
    float heightFactor() const;

    void start() override;
    void fixedUpdate() override;

private:
    Ball* _ballCom = nullptr;
    Rigidbody* ballRig = nullptr;
    float _ballRadius = 0.0f;
};

}  // namespace brv
