#pragma once
// A figure of the user's side on a pass level while the ball is in play: a teammate waiting for
// the pass, or the user's player after his own pass. Every frame it runs one chain of checks,
// and the first that acts ends the frame:
//
//   1. the attempt is decided         -> PlayerRestAI (the target first holds his stop 0.15 s)
//   2. the kick is paused             the body is frozen until play resumes
//   3. the reaction time runs         (0.35 s from start-up) he only watches
//   4. a high ball comes at his head  -> a header jump that keeps his run (never the target)
//   5. the ball is within 6 m         -> steer to where it can be met
//   6. in the air: nothing; standing still: turn to the ball.
//
// When the ball touches one of his ball triggers, the target (the figure with TargetPlayerFlag)
// stops it at his feet and wins the level; anyone else becomes the holder (ShootAI), so the
// user plays the next pass from him. Losing is left to the referee and the opponents.

#include <glm/vec3.hpp>
#include <memory>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/status/ChaseBallControler.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class Ball;
class BasePlayer;
class PlayerMove;
class Rigidbody;
struct LevelData;

class GetPassBallAI : public BaseAI {
public:
    static constexpr float kTurnSpeed = 15.0f;      // degrees a steering call
    static constexpr float kLookSpeed = 4.0f;       // degrees a call while standing
    static constexpr float kFasterSpeed = 1.15f;    // top speed factor, move-faster shoes
    static constexpr float kChaseRange = 6.0f;      // m, horizontal
    static constexpr float kIgnoreTouch = 0.1f;     // s after start-up in which touches don't count
    static constexpr float kStopHold = 0.15f;       // s the target holds his stop before resting
    static constexpr float kHeadClearance = 0.15f;  // m: a ball lower, not rising, is no header
    static constexpr float kJumpKeepRun = 0.95f;    // share of the horizontal run kept in a jump
    static constexpr float kJumpMaxShare = 0.8f;    // of maxSpd, the fastest take-off
    static constexpr float kStopSlowDown = 0.25f;   // the target's speed kept as he stops the ball

    float maxSpd = 5.0f;       // m/s
    float _playerTall = 1.8f;  // m, full height of the figure's capsule
    float reactTime = 0.35f;   // s after start-up in which he only watches
    float _startTime = 0.0f;   // game time of start-up
    float range = 7.0f;        // m, chase distance; 6 from start-up
    const LevelData* levelData = nullptr;
    glm::vec3 _startPos{0.0f};
    bool isTargetPlayer = false;  // carries TargetPlayerFlag: his touch wins
    bool _paused = false;
    glm::vec3 _lastVel{0.0f};    // velocity when the kick paused
    bool _hitTrigger = false;    // a touch has been handled; later ones are ignored
    float _stopBallTime = 0.0f;  // game time at which the target stopped the ball

    // The chain's checks; each answers whether it acted this frame.
    bool checkIsGameEnd();
    bool checkPaused();
    // Whether the reaction time is over (the chain waits until it is).
    virtual bool checkIsReact();
    bool checkNeedJump();
    bool checkNeedChaseBall();
    // He takes up no position of his own.
    virtual bool checkNeedRunPosition() { return false; }
    // Offered, not in the chain: when the ball is more than half the range away and he has run
    // more than the range from where he started, he gives up and rests, out of everyone's way.
    bool checkIsOutOfRange();

    // One step of the chase toward where the ball can be met.
    virtual void moveToBallDropPos();
    // The ball's height t seconds from now under its own gravity, not below the ground.
    float getBallEstimateYPoint(float t) const;
    // The take-off speed that brings the head to the ball's height yb in t seconds.
    float getJumpSpd(float t, float yb) const;
    glm::vec3 ballVel() const;

    virtual void onHitBallTrigger(BallTrigger& trigger, TouchPoint p);
    // The sound, the replay's flag and the burst at the ball.
    virtual void showHitBallEffect();

    ChaseBallControler* chaseControler() const { return _chaseBallControler.get(); }

protected:
    void start() override;
    void onUpdate() override;

private:
    float now() const;
    bool onGround() const;
    float gravity() const;  // the ball's, m/s^2
    // A touch that must not count: too early, the attempt decided, or a second one.
    bool ignoresTouch();
    void stopBallAndWin(TouchPoint p);
    void takeBall(TouchPoint p);
    void stopPose(TouchPoint p);
    void faceBall();

    Rigidbody* _rig = nullptr;
    Handle<Rigidbody> _ballRig;
    Handle<Ball> ballCom;
    BasePlayer* player = nullptr;
    PlayerMove* moveComp = nullptr;
    std::unique_ptr<ChaseBallControler> _chaseBallControler;
};

}  // namespace brv
