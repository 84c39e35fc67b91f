#pragma once
// The base of the keeper's leaps. The main state has already given him his take-off velocity,
// roll and rotation constraints; a leap only chooses and mirrors its pose, lets the body fly,
// freezes it while the kick is paused, recognises when he has come down and settled, plays a
// get-up and hands back to a new main state that reacts with a tenth of its delay. A save in
// a leap is physical: his colliders meet the ball or miss it.
//
// He has come down when he has nearly stopped moving or rolling, stands on the ground, and
// either lies (88 degrees or more from upright), never left the upright, or has settled still
// on the ground in whatever lean: a keeper who comes to rest leaning on the post must get up too.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"

namespace brv {

class Rigidbody;

class KeeperFlyAI : public BaseAI {
public:
    static constexpr float kLyingDegrees = 88.0f;
    static constexpr float kUprightDot = 0.95f;   // up axes closer than this: he landed on his feet
    static constexpr float kResetDelay = 0.4f;    // seconds of play lying before the get-up
    static constexpr float kStillSquared = 0.1f;  // (m/s)^2 and (rad/s)^2

    // The flight has ended.
    virtual bool isCompleteDown();
    bool isFlyDown() const { return _isFlyDown; }

protected:
    void start() override { startUp(); }
    void onUpdate() override { flyUpdate(); }

    virtual void startUp();
    virtual void init();
    virtual void flyUpdate();
    // How he lies while he gets up: across the goal mouth, facing the side he dived to.
    virtual void adjustRotateWhenFlyDone();
    virtual std::string getUpAni() const { return "getup"; }
    virtual void onHitBall(BallTrigger& trigger, TouchPoint touchPoint);

    // The body has left the upright, or is not held upright.
    bool isFlyed() const;
    // On the ground and both his speed and his roll nearly gone.
    bool settledOnGround() const;
    // -1 when he rolls positively about z (a dive to -x), else 1: the mirror of the pose.
    float rollSign() const;
    float now() const;
    void reset();
    void onGetup();
    // From the next frame on, waits until he has tipped past threshold degrees, then shows
    // the end pose mirrored by scale, waits wait game seconds and sets done.
    Routine endPose(float threshold, const char* pose, float scale, float wait, bool& done);
    // The base test, and the end pose shown unless he settled before tipping that far.
    bool completeAfterEndPose(bool endShown, float threshold);

    float _startTime = 0.0f;
    Rigidbody* _rig = nullptr;
    glm::quat orgRoration{1.0f, 0.0f, 0.0f, 0.0f};
    float _scale = 1.0f;
    bool _isFlyDown = false;
    PausedBody _paused;
    bool _hitBall = false;
};

}  // namespace brv
