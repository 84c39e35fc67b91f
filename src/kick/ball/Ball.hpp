#pragma once
// The kick-scene ball's own flight, contacts and triggers. Its body takes no engine gravity:
// from the shot on, every physics step curls the velocity about the vertical by the side spin,
// pulls it down by 11 m/s^2 (0.22 a step), dips a high shot that would clear the bar, and
// brakes a slow ball rolling on the ground. Each contact (ground, goal frame, a player, the
// keeper, the net, a dummy) damps the ball in its own way, plays its sound by the impact and
// marks the attempt in GameSession. The trigger tagged "goal" wins the attempt; one tagged
// "boundary" loses it. Nothing of this runs in a replay.
//
// Hooks for the parts around it: the replay recorder connects to replayEvent (every contact
// sound it should play again), the referee to outOfViewCheck (any trigger entered once the
// user has kicked); a figure's body implements FigureSide so the ball knows whose it is.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Signal.hpp"
#include "engine/physics/Collision.hpp"
#include "kick/ball/BallDropPoint.hpp"
#include "kick/ball/BallReplayEvent.hpp"

namespace brv {

class Rigidbody;
class MovePredict;
class GameSession;

class Ball : public Component {
public:
    static constexpr float kGravity = 11.0f;  // m/s^2, applied by hand each physics step

    Handle<GameObject> door;  // the goal; found by its tag when not set
    bool isHolded = false;    // the keeper holds it: kinematic while set
    bool affectByWind = true;
    float dropRatio = 1.0f;  // from the player's skills at start
    float spinRatio = 1.0f;
    glm::vec3 startPos{0.0f};  // where the last shot was taken
    glm::vec3 deltaVel{0.0f};  // change of velocity over the last physics step
    float deltaTime = 1.0f;    // that step's length
    int groundLayer = -1;
    bool grounded = false;  // set by a ground contact, cleared once the ball touches no ground

    Signal<const BallReplayEvent&> replayEvent;
    Signal<> outOfViewCheck;

    // The shot starts here and now.
    void reset();
    // Straight-line distance from the shot's start.
    float movedDis() const;
    // The descending crossing of height y from the ball's position and velocity now, under
    // realGravity; the record is reused by the next call.
    const BallDropPoint& getDropPoint(float y);
    // The gravity of the last physics step: 11, more while a dip pulls a high shot down.
    // Before the first step it is 11, so a prediction never divides by zero.
    float realGravity() const { return _realGravity; }
    float startTime() const { return _startTime; }
    // The velocity as the last physics step of the flight began, before that step's contacts
    // changed it: what a figure touched in that step had coming at it.
    glm::vec3 flightVel() const { return _lastVel; }
    Transform& myTrans() const { return transform(); }
    float radius() const { return _ballRadius; }
    // How much of an effect that acts on the ball in the air (wind, manual spin) acts at a
    // height h (metres, as each counts it): none below 0.05, then h, all from 1 up.
    static float airShare(float h) { return h > 1.0f ? 1.0f : h < 0.05f ? 0.0f : h; }
    Rigidbody* body() const { return _rig; }

    // The dip test: the ball flies toward the goal, has travelled more than 6 m, is above the
    // bar less than 13.5 m out and 15 m to the side, would still be above the bar at the goal
    // line, and is rising or heading beyond the line. moved is horizontal, from startPos;
    // bodyVel is the velocity before this step's changes.
    bool needDrop(glm::vec3 v, glm::vec3 moved, glm::vec3 position, glm::vec3 bodyVel) const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collision& c) override;
    void onCollisionStay(Collision& c) override;
    void onCollisionExit(Collision& c) override;
    void onTriggerEnter(Collider& other) override;

private:
    Rigidbody* _rig = nullptr;
    MovePredict* _predict = nullptr;
    float _ballRadius = 0.0f;
    float _startTime = 0.0f;
    glm::vec3 _lastVel{0.0f};
    float _realGravity = kGravity;
    BallDropPoint _dropPoint;
    int _groundTouches = 0;  // ground colliders the ball touches: the pitch is several tiles

    glm::vec3 doorPos() const;
    float now() const;
    static glm::vec3 curl(glm::vec3 v, float degrees);
    void roll(glm::vec3& v);
    void hit(const Collision& c, const ContactPoint& point, GameSession& session);
    // |cos| of the angle between the ball's flight and the way to the contact: 1 head-on.
    float headOn(const ContactPoint& point) const;
    void hitDoor(GameSession& session, float volume);
    void hitPlayer(const Collision& c, GameSession& session, float volume);
    void hitKeeper(const Collision& c, GameSession& session, float volume);
    void hitNet(float volume, float a);
    // Plays the sound manager's clip of that name and offers it to the replay.
    void sound(const char* clip, float volume, float replayVolume, bool record = true);
    void boundary(GameSession& session);
};

}  // namespace brv
