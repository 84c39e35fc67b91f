#pragma once
// The user's kicker at a ball at rest (a free kick, a corner, a penalty). He stands 4 m behind
// the ball on the line of the aim and follows the aim while the user drags, turning to face
// the ball; a tap that asks for a curled shot steps him 40 degrees off that line. On the shot
// he runs up to the ball at 0.9 of his top speed and strikes it from 1 m (the shot of ShootAI).
// Near a side line he stays 0.3 m inside the camera's view; with a corner camera no further
// than 2 m beyond the goal line.

#include <glm/vec3.hpp>

#include "kick/ai/kicker/ShootAI.hpp"

namespace brv {

class FreeKickAI : public ShootAI {
public:
    static constexpr float kBehindBall = 4.0f;   // metres
    static constexpr float kCurveStep = 40.0f;   // degrees off the aim for a curled shot
    static constexpr float kRunUpSpeed = 0.9f;   // share of his top speed
    static constexpr float kStrikeReach = 1.0f;  // metres from the ball
    static constexpr float kAfterStrike = 0.7f;  // share of the run-up speed he keeps
    static constexpr float kTurnRate = 5.0f;     // share of the way a second
    static constexpr float kViewMargin = 0.3f;   // metres inside the camera's side limits
    static constexpr float kBeyondGoal = 2.0f;   // metres, corner camera

    glm::vec3 shootDir{0.0f, 0.0f, -1.0f};  // from the ball to his spot

    // The tap chose a curled shot: he stops following the aim and steps aside for it.
    void setPosForCurveShot();
    using ShootAI::shoot;
    void shoot() override;

protected:
    void start() override;
    void onUpdate() override;
    void setBallPos() override {}
    virtual void adjustMoveRotation();

private:
    void updatePos(float angle);
    glm::vec3 limited(glm::vec3 at) const;
    Routine runUp();
};

}  // namespace brv
