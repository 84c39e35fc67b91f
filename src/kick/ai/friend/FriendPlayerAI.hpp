#pragma once
// The main behaviour of a figure of the user's side without the ball: a teammate, or the
// user's player once his shot has left the foot. Every frame it runs one chain of checks, and
// the first that acts ends the frame:
//
//   1. the kick is paused            -> FriendPlayerWaitAI
//   2. the attempt is decided         -> PlayerRestAI (pass level), the goal reaction, or
//                                        FriendPlayerSadAI (lost, or the keeper holds the ball)
//   3. the reaction delay runs        (reactTime x reactTimeScale seconds from start-up)
//   4. a high ball comes at his head  -> a header jump straight up
//   5. the ball is his to chase       -> steer to where it can be met
//   6. a scoring position is free     -> run to a point 6..10 m out, 1..6 m off the goal centre
//   7. he stands in the holder's way  -> make room, 5 m further, outside the posts
//   8. in the air: nothing; standing still: turn to the ball.
//
// When the ball touches one of his ball triggers he becomes the holder and shoots (ShootAI)
// or dribbles (DribbleAI); an offside receiver on a normal level loses the attempt instead.

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/status/ChaseBallControler.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class Ball;
class BasePlayer;
class PlayerMove;
class Rigidbody;
struct LevelData;

class FriendPlayerAI : public BaseAI {
public:
    static constexpr float kTurnSpeed = 15.0f;       // degrees a steering call
    static constexpr float kLookSpeed = 8.0f;        // degrees a call while standing
    static constexpr float kFasterSpeed = 1.2f;      // top speed factor, move-faster shoes
    static constexpr float kIgnoreTouchTime = 0.8f;  // s after the kick...
    static constexpr float kIgnoreTouchDis = 3.0f;   // ...while the ball moved less (m)
    static constexpr float kHeadClearance = 0.1f;    // m: a ball lower, not rising, is no header
    static constexpr float kLateChase = 2.2f;        // s in state after which anyone chases
    static constexpr float kAloneChaseDis = 3.0f;    // m: the only figure of the side chases
    static constexpr float kEnemeyNear = 2.0f;       // m
    static constexpr float kRoomBall = 5.0f;         // m from the ball within which he makes room
    static constexpr float kRoomAngle = 88.0f;       // degrees: on the ball's goal side
    static constexpr float kRoomStep = 5.0f;         // m further from the ball
    static constexpr float kPostX = 3.9f;            // m from the goal centre to a post
    static constexpr float kRunKeepDis = 3.0f;       // m short of the scoring position
    static constexpr float kRunSpeedShare = 0.9f;    // of maxSpd, toward the scoring position

    float maxSpd = 5.0f;            // m/s
    float _playerTall = 1.8f;       // m, full height of the figure's capsule
    float reactTime = 0.2f;         // s; 0 after the forward run
    float reactTimeScale = 1.0f;    // factor on the reaction time; 0.01 right after his own shot
    float shootAgainDelay = 0.65f;  // s in state before some chases
    float teammateChaseBallDis = 10.0f;  // m, upper bound of the chase distance
    float _startTime = 0.0f;             // game time of start-up
    Handle<GameObject> keeper;
    const LevelData* levelData = nullptr;
    glm::vec3 _runTargetPos{0.0f};  // zero: no scoring position chosen yet
    bool _hitTrigger = false;       // a touch has been handled; later ones are ignored

    // The chain's checks; each answers whether it acted this frame.
    bool checkIsGamePause();
    bool checkIsGameEnd();
    bool checkNeedJump();
    bool checkNeedChaseBall();
    bool checkNeedRunPosition();
    bool farWayFromTeammates();

    // Nearest of the side to the ball, or second behind the holder; never the holder himself.
    bool isMostNearBallDir() const;
    // A defender, or the keeper, within 2 m.
    bool isEnemeyNear() const;
    // One step of the chase toward where the ball can be met.
    void moveToBallDropPos();
    // The ball's height t seconds from now under its own gravity, not below the ground.
    float getBallEstimateYPoint(float t) const;
    // The speed straight up that brings the head to the ball's height yb in t seconds.
    float getJumpSpd(float t, float yb) const;
    bool checkIsReact() const;
    glm::vec3 ballVel() const;

    virtual void onHitBallTrigger(BallTrigger& trigger, TouchPoint p);
    bool checkCanDribble(TouchPoint p) const;
    virtual void showHitBallEffect();

    // Where making room leads: 5 m further from the ball, outside the posts, at least 2 m
    // short of the goal line; nothing unless he stands within 5 m of the ball on its goal side.
    std::optional<glm::vec3> roomTarget() const;
    ChaseBallControler* chaseControler() const { return _chaseControler.get(); }

protected:
    void start() override;
    void onUpdate() override;

private:
    float timeInState() const;
    bool onGround() const;
    float gravity() const;  // the ball's, m/s^2
    // A touch that must not count yet, or at all.
    bool ignoresTouch() const;
    // An offside receiver loses the attempt; true when that happened.
    bool offside();
    void takeBall(TouchPoint p);

    Rigidbody* _rig = nullptr;
    Handle<Rigidbody> _ballRig;
    Handle<Ball> ballCom;
    BasePlayer* player = nullptr;
    PlayerMove* moveComp = nullptr;
    std::unique_ptr<ChaseBallControler> _chaseControler;
};

}  // namespace brv
