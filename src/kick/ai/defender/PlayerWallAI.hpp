#pragma once
// A player of a free-kick wall. He stands braced, facing the ball, with his shoulder guard on
// (the body's sphere collider) until the kick; a moment after it he jumps, or not, half the
// time each, and once down again he joins play: as a wall player who turns to the ball
// (EnemeyPlayerWallJumpedAI) when the user has no teammate on the pitch, else in the main
// state. The one chosen by the avoid-ball shoe effect ducks instead. A hard ball to the upper
// body that rebounds away from the goal floors him for a moment (PainAI), once an attempt.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class BasePlayer;
class Rigidbody;

class PlayerWallAI : public BaseAI {
public:
    static constexpr float kDelayMin = 0.05f;  // game seconds after the kick
    static constexpr float kDelayMax = 0.15f;
    static constexpr float kJumpChance = 0.5f;
    static constexpr float kJumpMin = 2.5f;  // m/s upward
    static constexpr float kJumpMax = 4.5f;
    static constexpr float kSpinChance = 0.5f;
    static constexpr float kSpinMax = 15.0f;   // rad/s about the vertical, either way
    static constexpr float kJumpRaise = 0.1f;  // metres off the ground at take-off
    static constexpr float kMinAir = 0.3f;     // game seconds before a landing counts
    static constexpr float kGoMin = 0.1f;      // game seconds from the landing to play
    static constexpr float kGoMax = 0.5f;
    static constexpr float kGroundSpin = 0.1f;  // of his spin kept a frame on the ground
    static constexpr float kGroundRun = 0.8f;   // of his velocity kept a frame on the ground
    static constexpr float kAirSpin = 0.95f;    // of his spin kept a frame in the air
    static constexpr float kHitHeight = 1.1f;   // metres above his feet: chest height
    static constexpr float kHitBand = 0.3f;     // metres either way
    static constexpr float kPainAfter = 0.05f;  // game seconds
    static constexpr float kFrontCone = 90.0f;  // degrees off his facing: a hit from the front

    bool avoidBall = false;  // the scene set-up's choice under the avoid-ball shoe effect
    float _delay = 0.1f;     // seconds of reaction after the kick, drawn at start-up
    float _delayStartTime = 0.0f;
    bool _jumped = false;  // the jump decision has been taken
    bool _ready = false;   // the hand-over is scheduled
    float _startTime = 0.0f;
    bool _aiChange = false;  // he has left the wall
    bool _hitBall = false;

    // Whether a ball at `offset` from a wall player turned to `rotation` hit him from the front.
    static bool hitFromFront(glm::vec3 offset, glm::quat rotation);

    void onDestroy() override;

protected:
    void start() override;
    void onUpdate() override;
    void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);

private:
    void damp();
    void decideJump();
    Routine goTargetSoon(float after);
    void goTarget();
    Routine setPainAISoon();
    void setPainAI();
    void setShoulderGuard(bool on);
    float now() const;

    BasePlayer* _player = nullptr;
    Rigidbody* _rig = nullptr;
};

}  // namespace brv
