#pragma once
// Steers a figure toward where the moving ball can be met, one step a frame: for a ball in
// the air a predicted point of its flight (the head-height point on the way down, the first
// landing for a midfielder, the second landing when the first is out of reach), tried earlier
// on the way where the figure can be there in time; otherwise a point on the ball's ground path
// that the figure can reach. Points more than 1 m behind the goal line send the figure along
// the ground path instead, and no target lies beyond 0.5 m short of the goal line.
//
// A plain object owned by a chasing state, bound once to its figure by init.

#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"
#include "kick/ai/status/RoleEnum.hpp"
#include "kick/ball/BallDropPoint.hpp"

namespace brv {

class APlayer;
class Ball;
class MovePredict;
class PlayerMove;
class Rigidbody;

class ChaseBallControler {
public:
    static constexpr int kTries = 4;            // forecast times sampled per step
    static constexpr float kTryStep = 0.15f;    // share of D / maxSpd between two tries
    static constexpr float kBehindGoal = 1.0f;  // metres beyond the goal line
    static constexpr float kShortOfGoal = 0.5f;
    static constexpr float kStraightAt = 10.0f;  // degrees: the ball comes straight at him
    static constexpr float kNearBall = 2.0f;     // metres

    float maxSpd = 5.0f;  // m/s for this chase
    RoleEnum role = RoleEnum::MIDDLE;
    float playerRadius = 0.5f;  // metres of reach
    float playerTall = 2.25f;   // metres up to which the figure plays the ball
    float gravity = 10.0f;      // m/s^2, signed, for the figure's own forecast; init sets -11

    // Binds the chase to the figure and the ball, once, when the owning state starts. Also
    // gives the ball's predictor this figure's height.
    void init(APlayer& player, Ball& ball, float maxSpd, RoleEnum role);
    // One steering step. ignoreAirBall keeps the figure on the ground path.
    void Update(bool ignoreAirBall);
    // Whether the figure can be at the point by the time the ball is.
    bool canReachDP(const BallDropPoint& dp) const;

    // Where the last step steered to.
    glm::vec3 lastTarget() const { return _lastTarget; }

private:
    bool goesForAirBall(glm::vec3 me, glm::vec3 b, glm::vec3 v) const;
    // A point the figure meets in the air, or nothing when the flight lands behind the goal.
    bool airTarget(glm::vec3 me, glm::vec3 b, glm::vec3 v, float d, glm::vec3& target) const;
    glm::vec3 groundTarget(glm::vec3 me, glm::vec3 b, glm::vec3 v, float d, glm::vec3 u) const;
    bool inTime(glm::vec3 me, glm::vec3 q, float t) const;
    void steer(glm::vec3 target);

    Handle<GameObject> _targetTrans;  // the ball
    Handle<GameObject> _myTrans;      // the figure
    Handle<PlayerMove> _moveComp;
    Handle<MovePredict> _predict;
    Handle<Rigidbody> _ballRig;
    Handle<Rigidbody> _myRig;
    Handle<Ball> _ball;
    glm::vec3 _lastTarget{0.0f};
};

}  // namespace brv
