#pragma once
// The rocking of a training dummy hit by the ball: a hit high up rocks it harder than one at
// its base, a ball from behind rocks it the other way, and a damped spring with friction
// brings it back upright. Its child "graphic" tips about its own side axis by the rocking
// angle (degrees); the dummy's body calls onHit with the ball's position and velocity.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class ShakeBack : public Component {
public:
    static constexpr float kMaxSpd = 6.0f;
    static constexpr float kDefaultHeight = 1.8f;  // metres, for a dummy with no collider

    float height = kDefaultHeight;
    float spdRatio = 60.0f;
    float friction = 20.0f;

    void onHit(glm::vec3 hitPoint, glm::vec3 vel);
    void addRotateSpd(float spd) { _spd = spd; }
    float rotation() const { return _rotation; }
    float speed() const { return _spd; }

protected:
    void start() override;
    void update() override;

private:
    float _rotation = 0.0f;
    float _spd = 0.0f;
    float _damp = 150.0f;
    GameObject* _graphicTrans = nullptr;
};

}  // namespace brv
