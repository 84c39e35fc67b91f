#pragma once
// Where the ball will be, for the figures that go to meet it: every frame (before the shot
// too) four points of its path from a closed-form flight under the ball's gravity, a constant
// horizontal deceleration and a bounce that keeps a share of the vertical speed. Curl is left
// out, so a curling ball is predicted afresh each frame. Readers get the records themselves;
// their values change in the next frame. Off in a replay.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/ball/BallDropPoint.hpp"

namespace brv {

class Ball;
class Rigidbody;

class MovePredict : public Component {
public:
    float drag = 0.02f;        // m/s^2 against the direction of travel
    float bounce = 0.75f;      // share of the vertical speed a bounce keeps
    float playerTall = 2.45f;  // head height of the high points
    // Markers moved to the first and second landing points, when set (their height kept).
    Handle<GameObject> dropTrans1, dropTrans2;

    // The crossing of height y from position p with velocity v under the signed vertical
    // acceleration g (negative: down), written into dp: the later crossing with useMaxTime,
    // else the earlier (which may lie in the past). A path that never reaches y gives time 0.
    BallDropPoint& getDropPoint(float y, glm::vec3 p, glm::vec3 v, float g, BallDropPoint& dp,
                                bool useMaxTime) const;
    static BallDropPoint& getDropPoint(float y, glm::vec3 p, glm::vec3 v, float g, float drag,
                                       float bounce, BallDropPoint& dp, bool useMaxTime);
    // The current record of that kind.
    const BallDropPoint& getDropPoint(BallDropPointType type) const;

    void start() override;
    void update() override;
    // Recomputes the four records from the ball's position and velocity now.
    void predict();

private:
    Rigidbody* _myRig = nullptr;
    Ball* _ball = nullptr;
    BallDropPoint _dp0, _dp1, _dp2, _dp3;

    static void moveMarker(const Handle<GameObject>& marker, glm::vec3 to);
};

}  // namespace brv
