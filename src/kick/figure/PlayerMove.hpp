#pragma once
// The steering of a figure: once a frame a moving state asks it to run toward a ground point
// at a top speed, keeping a distance, and it sets the body's horizontal velocity and turns the
// figure. A figure runs at full speed only while it faces within a cosine of 0.8 of its way,
// at half speed while it still turns, and turns at most rotateSpd degrees a call. The speed is
// cut so that no frame carries the figure past its target.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/figure/ArriveMoveEnum.hpp"

namespace brv {

class Rigidbody;

class PlayerMove : public Component {
public:
    static constexpr float kFacingCos = 0.8f;
    static constexpr float kSlowDownDistance = 1.0f;  // metres, PRE_DECELERATE
    static constexpr float kBrake = 0.95f;            // per call, PRE_DECELERATE at the target

    float rotateSpd = 10.0f;  // degrees a call
    Handle<GameObject> chaseTarget;

    // One steering step; true once the figure has arrived or is stopping at the target.
    bool moveUpdate(glm::vec3 targetPos, float maxSpd, float keepDis, ArriveMoveEnum arriveMoveType,
                    bool ignoreRotation);
    void looAtTarget(glm::vec3 targetPos, float maxRotateSpd);
    void looAtDirection(glm::vec3 dir, float maxRotateSpd);
    // Turns by at most rotateSpd toward dir; 1 when the figure then faces within the cosine
    // 0.8 of it, else 0.
    float rotateToMoveDir(glm::vec3 dir);
    void stopMoveNow();
    void decelerate();
    static float cubicEaseIn(float t, float b, float c, float d);

    // Degrees between two rotations, 0 when they (nearly) agree.
    static float angleBetween(glm::quat a, glm::quat b);

    void start() override;

private:
    Rigidbody* rig();
    glm::vec3 velocity();

    Rigidbody* _rig = nullptr;
    Transform* _myTrans = nullptr;
};

}  // namespace brv
