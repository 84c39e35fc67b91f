#pragma once
// The user's kicker dribbling onto the ball before his shot: from 4 m away, at a random angle
// behind the ball toward the near side (straight from behind when that start would leave the
// pitch), he runs in over 0.9 s behind a second, visual ball that carries the real one, then
// shoots low, curled (a tap off-centre against the shot's side, with some power) or with the
// heel (a shot back past him). He runs on after the ball.

#include <glm/vec3.hpp>

#include "base/random/Randomor.hpp"
#include "kick/ai/kicker/ShootAI.hpp"

namespace brv {

class DribbleKickAI : public ShootAI {
public:
    static constexpr float kApproachAngle = 45.0f;  // degrees off straight behind the ball
    static constexpr float kAngleSpread = 38.0f;    // degrees either way
    static constexpr float kStartDistance = 4.0f;   // metres from the ball
    static constexpr float kArriveDistance = 0.65f;
    static constexpr float kSideLine = 33.8f;    // metres across from the goal's centre
    static constexpr float kMaxBallLift = 0.7f;  // metres: the visual ball's start height
    static constexpr float kCurvePower = 0.3f;
    static constexpr float kRunOnSpeed = 3.0f;  // m/s after the shot

    Randomor randomer{0};
    float duration = 0.9f;  // seconds of the dribble
    Handle<GameObject> fakeBall;
    glm::vec3 shootDir{0.0f, 0.0f, -1.0f};  // from the goal to the ball

    using ShootAI::shoot;
    void shoot() override;
    bool isCurveShoot() const override;
    bool needHeelShoot() const override;
    std::string getShootAniName() const override;

protected:
    void start() override;
    void setBallPos() override {}
    // Replaced before he arrived, he ends the dribble he began.
    void onDestroy() override;

private:
    void place();
    Routine dribble();

    glm::vec3 _targetPos{0.0f};
    glm::vec3 _startPos{0.0f};
    bool _dribbling = false;  // set isDribble and has not yet arrived
};

}  // namespace brv
