#pragma once
// The user's kicker with the ball. He holds it at the control pose of the body zone that took
// it (the ball moved to that pose's "holdPoint"), frozen, until the drag's shot reaches him
// through Shoot; then he plays the shot animation that the zone and the drag choose, releases
// the ball through Shoot::realShoot at the moment of contact, recovers and hands the figure to
// the teammate behaviour (the pass receiver in a pass level, the set-piece wait after a penalty
// or free kick; in the academy he keeps this state until the attempt is decided).
//
//   animation        kind     release   recovery once it ends
//   "shoot_heel"     HEEL     0.1 s     turn to the ball for 0.4 s, then hand over
//   "shoot_daogua"   BICYCLE  0.1 s     get up with a half turn after 0.4 s
//   "shoot_top"      HEAD     0.1 s     0.05 s
//   "shoot_tall"     NORMAL   0.1 s     0.15 s
//   "shoot_middle"   NORMAL   0.1 s     take the follow-through's facing, turn to the ball
//   "shoot_free"     NORMAL   0.15 s    the same (a curled low shot)
//   "shoot_light"    NORMAL   0.1 s     0.05 s, at half speed
//   "shoot_low"      NORMAL   0.18 s    0.15 s, running on slowly when he came running
// A curled shot releases at 0.15 s whatever its animation. Every timed step does nothing once
// the state has been replaced, so a state replaced meanwhile releases no ball.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "kick/ai/BaseAI.hpp"
#include "kick/ball/TouchPoint.hpp"
#include "kick/shot/SHOOT_TYPE.hpp"
#include "kick/shot/ShotKicker.hpp"

namespace brv {

class BasePlayer;
class PlayerMove;
class Rigidbody;
class GameSession;

class ShootAI : public BaseAI, public ShotKicker {
public:
    static constexpr float kReleaseTime = 0.1f;  // game seconds from the shot's start
    static constexpr float kCurveReleaseTime = 0.15f;
    static constexpr float kLowReleaseTime = 0.18f;
    static constexpr float kSwitchDelay = 0.1f;     // from the recovery to the next state
    static constexpr float kCurveTapX = 0.4f;       // |tap x| on the ball from which a shot curls
    static constexpr float kHeelAngle = 150.0f;     // degrees between facing and shot
    static constexpr float kHeelMaxHeight = 0.65f;  // metres

    bool isRunning = true;  // he arrives running; callers that hand him the ball standing clear it
    TouchPoint touchPoint = TouchPoint::LOW;  // the body zone that took the ball
    bool needSetBallPos = true;  // show the hold pose and bring the ball to it at start-up
    glm::vec3 startForward{0.0f, 0.0f, 1.0f};  // his facing when he took the ball

    // The control pose of a touch point, whose frame carries the "holdPoint".
    static const char* holdPose(TouchPoint point);

    // The drag's shot reaches the holder here (Shoot calls it).
    void shoot(Shoot& shot) final;
    // Starts the shot with the session's drag.
    virtual void shoot();
    virtual float getShootTime() const;
    virtual bool isCurveShoot() const;
    virtual bool needHeelShoot() const;
    virtual float getResumeTime() const;
    virtual void resumeState();
    virtual std::string getShootAniName() const;
    // 1 for a shot to his left, -1 to his right: the kicking leg matches the side.
    virtual float getShootAniScaleX() const;

    void realShoot();
    void getup();
    void switchAI();

    bool isShooting() const { return _shooting; }
    bool stateResumed() const { return _stateResumed; }
    const std::string& shootAniName() const { return _shootAniName; }

protected:
    void awake() override;
    void start() override;
    void onUpdate() override;
    void onDestroy() override;

    virtual void goShootState();
    virtual void setBallPos();

    // Gone: replaced, or being removed. Every timed step checks it first.
    bool gone() const { return _destroyed || replaced() || destroying(); }
    BasePlayer* player() const;
    Rigidbody* rig() const;
    PlayerMove* move() const;
    glm::vec3 ballPos() const;
    glm::vec3 doorPos() const;
    void setVelocity(glm::vec3 v) const;
    glm::vec3 velocity() const;
    // Whether the heel flick fits a shot measured against that facing.
    bool heelShotAgainst(glm::vec3 facing) const;

    glm::quat _orgRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _shooting = false;
    std::string _shootAniName;
    bool _stateResumed = false;
    bool _destroyed = false;

private:
    void showShootAni();
    void onShootAniEnd();
    SHOOT_TYPE shootType() const;
    Routine after(float seconds, void (ShootAI::*step)());
    Routine turnBack(std::string animation, float wait);
    Routine heelRecovery();
    Routine turnToBall(float seconds, float degreesPerFrame);

    Handle<Shoot> _shot;
};

}  // namespace brv
