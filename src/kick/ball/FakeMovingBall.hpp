#pragma once
// A ball that comes to the kicker from a pass or a cross: while the real ball is hidden, this
// look-alike rolls and hops along the ground to targetPos in the level's ballComeTime, and the
// real ball rides along with it. 0.05 s before the time is up it hands over: its velocity
// becomes GameSession.lastBallVel, the real ball shows again, and the fake goes (destroyed
// 1.5 s later). The kicker's state takes the real ball from there.
//
// Its gravity is half of the earth's, and a hop keeps 0.8 of the vertical speed.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Rigidbody;

class FakeMovingBall : public Component {
public:
    glm::vec3 targetPos{0.0f};
    float time = 3.0f;  // seconds; from the level at start
    glm::vec3 startPos{0.0f};

    // A fake ball at the point, heading for the target, under parent.
    static FakeMovingBall* create(glm::vec3 at, glm::vec3 target, GameObject* parent = nullptr);
    // What both fake balls are made of: the drawn ball with a collider that meets only the
    // ground and a kinematic body.
    static GameObject* lookAlike(const char* name, glm::vec3 at, GameObject* parent);
    // Shows or hides a ball's look: its renderer and its shadow.
    static void showBall(GameObject& ball, bool shown);

    glm::vec3 velocity() const { return _vel; }
    bool handedOver() const { return _done; }

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    float _radius = 0.0f;
    glm::vec3 _dir{0.0f};
    float _spd = 1.0f;
    Rigidbody* _rig = nullptr;
    float _startTime = 0.0f;
    Handle<GameObject> _realBall;
    glm::vec3 _vel{0.0f};
    bool _done = false;

    void handOver();
};

}  // namespace brv
