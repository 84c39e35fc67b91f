#pragma once
// The goalkeeper's main state. Once the shot is in play it runs one chain of checks a frame,
// the first that acts ending the frame: the attempt is over; the kick is paused; the ball has
// already passed him at speed; a reflex save against a close fast ball; his reaction delay;
// a ball dropping onto his head; a dive or a jump to where the ball crosses his plane; a loose
// ball near the goal; a ball going over him; moving into the ball's path; taking position
// between ball and goal; coming out for a high ball from the side. A touch of the ball on his
// trigger zones is a catch (KeeperHoldBallAI).
//
// Geometry: the goal centre D is on the ground, play comes from smaller z, so "in front of"
// the keeper means a smaller z. His plane is z = his z. Times are game seconds.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"
#include "kick/ball/BallDropPoint.hpp"
#include "kick/level/LevelManager.hpp"

namespace brv {

class Ball;
class BaseKeeper;
class MovePredict;
class PlayerMove;
class Rigidbody;
class Transform;

class KeeperAI : public BaseAI {
public:
    // Set by the ability set-up at creation.
    float reactDelay = 0.25f;  // seconds after the shot
    float reactDis = 15.0f;    // metres: a goal-bound ball farther away is left alone
    float maxJumpSpd = 5.0f;   // m/s at take-off
    float maxRunSpd = 4.0f;    // m/s
    // Factor on the reaction delay, set by the creator: 0.1 after a dive, 0 from a penalty.
    float reactMultipiler = 1.0f;

    float ballRadius = 0.0f;   // metres
    float keeperRadis = 0.0f;  // metres, half his width
    BaseKeeper* keeper = nullptr;
    PlayerMove* moveComp = nullptr;

    // Where the keeper stands for the ball now: toward its side by ratio (1: up to a post).
    glm::vec3 getStandPoint(float ratio) const;
    // Turns him toward the target about the vertical, while he stands on the ground: at once,
    // or by a share of frame time x 30 of the way.
    void towardPos(glm::vec3 target, bool rightNow);
    void towardTarget(const GameObject* target, bool rightNow);
    // Sets up a dive or a jump to reach the ball crossing his plane at collidePoint in
    // reachTime seconds, delatY above his head, and hands over to the leaping state.
    void fly(float reachTime, float delatY, glm::vec3 collidePoint);
    void jump(float reachTime, float delatY, glm::vec3 collidePoint);

    // The crossing of the keeper's plane this frame; reachTime -1 when there is none.
    const BallDropPoint& collidePlanePoint() const { return _collidePlanePoint; }
    float keeperTall() const { return _keeperTall; }

    void awake() override;

protected:
    void onUpdate() override;
    void onHitBall(BallTrigger& trigger, TouchPoint touchPoint);
    void onHitBallStay(BallTrigger& trigger, TouchPoint touchPoint);

private:
    void init();
    float now() const;
    float timeInPlay() const { return now() - _startTime; }
    glm::vec3 K() const;
    glm::vec3 B() const;
    glm::vec3 V() const;
    float horizontalToBall() const;
    float ballFlatSpeed() const;
    float dy() const;
    float side() const;
    float t() const { return _collidePlanePoint.reachTime; }

    bool isBallInDangerTrigger() const;
    void calBallReachPlanePos();
    glm::vec3 getRealCollidePointBySpin(glm::vec3 point, float reachTime) const;
    void catchBall(TouchPoint touchPoint);

    bool checkIsGameEnd();
    bool checkIsWaitShoot();
    bool checkIsLate();
    bool checkNeedReactNow();
    bool checkIsReact();
    bool checkNeedJumpToCatchDropBall();
    bool checkNeedJumpOrFly();
    bool checkNeedMoveToBall();
    bool checkNeedMoveBack();
    bool checkNeedMoveToCollidePoint();
    bool checkNeedRunPosition();
    bool checkNeedRunForCornorBall();
    bool isInGoalArea(glm::vec3 b) const;
    bool isNearestToBall() const;
    void decelarate();
    void moveTo(glm::vec3 target, float speed, float keepDis);
    // A uniform draw in 5..6 in place of a leap faster than 6 m/s (or of 6 itself, sixToo).
    static float capLeap(float up, bool sixToo);

    Transform* _myTrans = nullptr;
    Transform* _ballTrans = nullptr;
    Rigidbody* _ballRig = nullptr;
    Rigidbody* _myRig = nullptr;
    Ball* _ballCom = nullptr;
    MovePredict* _predict = nullptr;
    LevelManager::Level _levelData;
    float _keeperTall = 0.0f;
    float _startTime = 0.0f;
    BallDropPoint _collidePlanePoint{-1.0f, glm::vec3(0.0f), glm::vec3(0.0f)};
    bool _isBallInDangerTrigger = false;
    int doorDangerTriggerLayer = 0;  // layer mask
    bool _hitBall = false;
};

}  // namespace brv
