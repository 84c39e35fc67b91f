#pragma once
// Manual spin, a shoe effect of career matches: after the shot, in every airborne physics step,
// the ball is pushed sideways by a tenth of its horizontal speed (less when it flies low), the
// way a strike on the side of the screen last pressed would curl it: a press on the left half
// pushes toward +x, on the right half (or before any press) toward -x. The shot's own tap is a
// press, so the push starts on the side of that tap; a new press switches it, from the step
// after the press. The ball adds this component itself when the effect applies.
//
// While the push acts, a hint rides with the ball: a ring turning slowly and an arrow that
// swings toward the side the ball is pushed to.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Ball;
class Rigidbody;

class BallManuSpinControler : public Component {
public:
    static constexpr float SPD_RATIO = 0.1f;
    static constexpr float kArrowTurn = 30.0f;   // share of the way a second to the push side
    static constexpr float kCircleTurn = 30.0f;  // degrees a second

    // Whether the ball of this scene gets the effect: a career match whose fixture is not a
    // downloaded event, with shoes that carry it.
    static bool applies();

    // The push factor by the ball's height above the ground: none below 5 cm of clearance,
    // full from 1 m (height counted twice: h = 2 * (centre height - radius)).
    float getRatioByHeight() const;
    bool isWorking() const { return _isWorking; }
    glm::vec3 spinVel() const { return _spinVel; }
    // The hint over the ball, with its children "arrow" and "circle".
    GameObject* hint() const { return hintObj.get(); }

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void buildHint();

    Rigidbody* _rig = nullptr;
    Ball* _ball = nullptr;
    float _ballRadius = 0.0f;
    bool _isDown = false;
    bool _isLeft = false;
    glm::vec3 _spinVel{0.0f, 0.0f, 1.0f};
    bool _isWorking = false;
    Handle<GameObject> hintObj, hintArrow, hintCircle;
};

}  // namespace brv
