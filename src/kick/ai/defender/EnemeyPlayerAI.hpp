#pragma once
// The main state of a computer defender. Once the kick is in play it runs one chain of checks a
// frame, the first that acts ending the frame: the kick is paused; the attempt is over; the
// user has touched the ball too often; a tackle on the holder just after the shot; a last-ditch
// tackle of a ball bound for the goal; a quick tackle of a fast ball; a tackle of or a sudden
// turn against a dribbler; his reaction delay; a save on his depth line or an open-play slide;
// a jump or a flight at a high ball; the chase. A slow ball touching his zones is cleared
// (KickBallOutAI). His strength comes from InitEnemeyPlayerAbility when the state starts.
//
// Geometry: the goal lies at larger z, so "goal side" means a larger z and the ball "in front
// of" him a smaller z. Horizontal means with y set to 0. Times are game seconds.

#include <glm/vec3.hpp>
#include <optional>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/status/ChaseBallControler.hpp"
#include "kick/ball/BallDropPoint.hpp"
#include "kick/level/LevelData.hpp"

namespace brv {

class Ball;
class BasePlayer;
class PlayerMove;
class Rigidbody;

class EnemeyPlayerAI : public BaseAI {
public:
    // Set by the ability set-up at start-up.
    float reactTime = 0.1f;               // seconds of the base reaction delay
    float taclePassReactDis = 5.0f;       // metres: beyond it he waits before chasing a pass
    float maxSpd = 3.0f;                  // m/s
    float slideTackeRatio = 0.0f;         // chance that he may slide in open play
    float collideBallNoReactTime = 0.8f;  // seconds he ignores a fast ball after frame or keeper
    // Factor on the reaction delay, set by the creator: 0 after a tackle, a slide or a sudden
    // turn, 0.65 from a post defender, the wait's delayMultipiler; 1 otherwise.
    float reactTimeMultiper = 1.0f;

    bool canSlideTacle = false;
    float ballRadius = 0.0f;  // metres

    // Whether he is near enough to the ball to take part (18 m, 20 m after a touch).
    virtual bool isNearEnough() const;
    // The point of the ball's horizontal path nearest to him, at the ball's height.
    glm::vec3 taclePoint() const { return _taclePoint; }
    // Where and when the ball crosses his depth line (reachTime -1 when it does not).
    BallDropPoint collidePlanePoint() const;
    float playerTall() const { return _playerTall; }
    // Seconds of reaction delay now.
    float reactDelay() const;

    void awake() override;

protected:
    void start() override;
    void onUpdate() override;
    void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);

private:
    bool checkIsPaused();
    bool checkIsGameEnd();
    bool checkTooManyTouches();
    bool checkTaclePlayerAfterShoot();
    bool checkLastDitch();
    bool checkQuickTacle();
    bool checkTacleDribbler();
    bool checkSuddenRotate();
    bool checkReact();
    bool checkDepthLineSave();
    bool checkMiddleSlide();
    bool checkHighBall();
    bool checkChase();
    void endFrame();

    void chase();
    void dribbleChase();
    void calTaclePoint();
    bool isGoalSoon();
    float neededSpeed() const;
    bool nearestOfTeamMates(float flatDis2) const;
    // The holder's dribble state when a teammate dribbles with the ball.
    class DribbleAI* holderDribble() const;
    void flyAt(glm::vec3 vel);
    void slide(float spdRatio);

    float now() const;
    float age() const { return now() - _startTime; }
    int order() const;
    glm::vec3 P() const;
    glm::vec3 B() const;
    glm::vec3 V() const;
    glm::vec3 facing() const;
    float speed2() const;
    bool onGround() const;

    float _playerTall = 1.8f;
    float _startTime = 0.0f;
    Ball* ballCom = nullptr;
    BasePlayer* player = nullptr;
    Rigidbody* _myRig = nullptr;
    Rigidbody* _ballRig = nullptr;
    LevelData levelData;
    PlayerMove* moveComp = nullptr;
    bool _avoidBall = false;
    ChaseBallControler _chaseControler;
    glm::vec3 _taclePoint{0.0f};
    BallDropPoint _goalPoint;
    bool _hitTrigger = false;
};

}  // namespace brv
