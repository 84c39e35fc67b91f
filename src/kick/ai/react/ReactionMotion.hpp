#pragma once
// What the reactions after an attempt share: the game clock, upright turning at a capped rate,
// the slanted walk off toward the field, angles on the ground plane and the latched "at rest"
// test. The field lies at smaller z than the goal line.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace brv {

class GameObject;
class Rigidbody;
class Transform;
class APlayer;
struct Collision;

class ReactionMotion {
public:
    // Game seconds since the engine started.
    static float now();
    // Turns t toward target by at most maxDegrees; takes target when it is closer than that or
    // the two rotations practically agree.
    static void turnToward(Transform& t, glm::quat target, float maxDegrees);
    // Upright rotation looking along the ground part of dir; the current one when that is zero.
    static glm::quat lookFlat(const Transform& t, glm::vec3 dir);
    // (r, 0, -1) normalised, r uniform -slant..slant: off toward the field, slanted.
    static glm::vec3 walkDir(float slant);
    // dir reversed and turned a quarter to a random side about the vertical.
    static glm::vec3 bounceQuarter(glm::vec3 dir);
    // Degrees between two directions on the ground plane; `degenerate` when either is zero.
    static float flatAngle(glm::vec3 a, glm::vec3 b, float degenerate = 0.0f);
    static float speed2(const GameObject& figure);
    static void setFlatVelocity(GameObject& figure, glm::vec3 v);
    static void stopBody(GameObject& figure);
    // A contact that should turn a walking figure: anything but the pitch under its feet (the
    // pitch is several tiles, and stepping onto the next one is no bump).
    static bool isBump(const GameObject& figure, const Collision& c);
};

// "At rest" that stays true once reached while the figure is on the ground.
class RestLatch {
public:
    explicit RestLatch(float maxSpeed2) : maxSpeed2_(maxSpeed2) {}
    bool ready(const GameObject& figure);
    bool latched() const { return latched_; }

private:
    float maxSpeed2_;
    bool latched_ = false;
};

}  // namespace brv
