#pragma once
// The keeper's catch, entered when the ball touches his trigger zones. At its start it decides
// once whether the catch holds: a ball faster than his hands can hold (less with side spin,
// more at the top and the bottom of his body), a fast super-power shot, the once-a-match shoe
// effect that makes him spill a fast shot, or a paused kick make the ball pop up off him.
// A held ball sits at the hold point of the catching pose and the attempt is lost for the
// kicker (GameSession::isLose and holded, Ball::isHolded, which the referee reads); after a
// spill he returns to his main state once he has settled.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"

namespace brv {

class KeeperHoldBallAI : public BaseAI {
public:
    static constexpr float kSettle = 0.3f;          // seconds before the state may end
    static constexpr float kStillSquared = 0.001f;  // (m/s)^2 and (rad/s)^2
    static constexpr float kSuperPowerHold = 6.0f;  // m/s: slower super-power shots can be held
    static constexpr int kLoseBallHint = 7;         // the shoe effect's hint

    TouchPoint holdPoint = TouchPoint::MIDDLE;
    float holdBallSpd = 20.0f;  // m/s: the fastest ball he can hold

    bool canHold() const { return _canHold; }
    float ballSpd() const { return _ballSpd; }
    bool isCompleteDown() const;
    // The pose of a touch point and the object the ball sits at in it.
    static const char* poseOf(TouchPoint p);
    GameObject* holdPointOf(TouchPoint p) const;

    void awake() override;

protected:
    void start() override;
    void onUpdate() override;

private:
    float now() const;
    glm::vec3 arriving() const;
    void decide();
    bool shoeSpills() const;
    void spill();
    void holdBall();
    void playPose(TouchPoint p);
    void keep(TouchPoint p);
    void reset();

    bool _canHold = true;
    float _ballSpd = 0.0f;
    float _startTime = 0.0f;
    PausedBody _paused;
    bool _isFlyDown = false;
};

}  // namespace brv
