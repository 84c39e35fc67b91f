#pragma once
// The body of a field player. After every frame it picks the basic animation from its motion:
// on the ground "run" above 1.2 m/s (the full velocity, vertical part included), else its own
// standing pose ("stand1".."stand4", or "alert" while keepAlert); in the air "jump" while it
// rises faster than 1 m/s. The poses below hand the animation to the calling state
// (disableAni). Its ball triggers sit under the child "triggers".

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "kick/ball/TouchPoint.hpp"
#include "kick/figure/APlayer.hpp"

namespace brv {

class BallTrigger;
class Transform;

class BasePlayer : public APlayer {
public:
    static constexpr float kRunSpeed = 1.2f;   // m/s: faster than this runs
    static constexpr float kJumpSpeed = 1.0f;  // m/s upward: faster than this jumps
    static constexpr float kRunRestart = 0.15f;

    std::vector<BallTrigger*> triggers;  // every trigger below "triggers", cached at creation
    int standDex = 1;                    // 1..4, drawn at start
    bool keepAlert = false;

    // Also moves the figure to the physics layer "friend" or "enemey".
    void setIsFriend(bool value) override;
    // Switches the child "triggers", and with it every ball trigger of the figure.
    void toogleBallTriggers(bool value);

    virtual void run();
    virtual void stand();
    virtual void alert();
    virtual void jump();
    void goalRun();
    void getup();
    // The control pose of the touch point; TOP and HIGH also turn the figure to rotation.
    void stopBall(TouchPoint point, glm::quat rotation);
    void sad();
    void slide();
    // A disappointed pose ("disapoint1".."6", the user's side 1..4), a quarter of the time
    // the standing pose instead.
    void disapoint();
    void walk();
    void happy();
    void selfGoal();
    void noGoal();

    bool running() const { return _running; }

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void pose(const char* name, bool loop, bool keepRotation);
    Routine clearRunRestart();

    Transform* _myTrans = nullptr;
    GameObject* _triggersObj = nullptr;
    Rigidbody* _playerRig = nullptr;
    bool _running = false;
    int checkRunAniEndCor = 0;
    bool _playingRunninAni = false;
};

}  // namespace brv
